; Coins tumble out onto the desk, ring, spin and settle, the last one rolling a little further.
Effect 1.6, 0.12, -2
Scatter 0, 0.6, 0, "1 .8 .5 .2", 14, giSteel, 1800, 3600, 0.16
Bounce 0.05, -3, giSteel, 2500, 0.12, 0.1, 6
Bounce 0.3, -5, giSteel, 3100, 0.1, 0.08, 7
Ratchet 0.7, 0.8, -10, "1 .6 .2", 14, giSteel, "2800 2600", 0.05
Strike 1.3, -8, giSteel, 2300, 0.2
