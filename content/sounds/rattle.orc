; A locked thing is jiggled, and holds.
Effect 0.55, 0.12, -1
Ratchet 0, 0.4, 0, "1 .8 1 .6", 4, giWood, "230 260 220", 0.07
Ratchet 0.045, 0.4, -4, "1 .8 1 .6", 4, giSteel, "880 1020 850", 0.05
Scatter 0, 0.42, -10, "1 1 .6", 12, giSteel, 1400, 2600, 0.035
