; A quick twist of a ratchet that clicks home. Keys, rings and tiles use it too, so it is brief.
Effect 0.42, 0.08, -2
Ratchet 0, 0.24, -3, "1 .7 .9", 7, giSteel, "1250 1750", 0.03
Creak 0.01, 0.24, -17, "0 1 .8 0", "260 420 560", 1100
Strike 0.26, 0, giPlastic, 900, 0.05
Strike 0.26, -12, giSteel, 2100, 0.12
