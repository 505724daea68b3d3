; A coin drops down the chimney, knocks on the bricks and spins to rest on the hearth.
Effect 1.3, 0.2, -2
Strike 0, -6, giSteel, 2600, 0.08
Bounce 0.12, -4, giSteel, 2300, 0.12, 0.16, 3
Strike 0.55, -2, giStone, 900, 0.06
Ratchet 0.6, 0.6, -6, "1 .8 .5 .2", 14, giSteel, "2500 3200", 0.05
