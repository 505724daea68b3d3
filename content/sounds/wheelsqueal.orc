; A wheel in want of oil goes round once: eee-urr.
Effect 0.78, 0.12, -3
Creak 0, 0.36, 0, "0 .8 1 .8 0", "620 900 1020 980", 1000
Creak 0.35, 0.34, -2, "0 1 .8 .6 0", "860 780 700 520", 900
Ratchet 0, 0.68, -10, ".7 1 .6", 6, giSteel, "480", 0.04
Air 0, 0.7, -18, "0 1 1 0", "330", 2, 30
