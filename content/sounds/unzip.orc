; A bag's zip runs open: a quick run of tiny plastic teeth, rising, and the pull tab's clink at the end.
Effect 0.75, 0.06, -3
Ratchet 0, 0.6, -2, "0 1 1 .9 .6", 38, giPlastic, "1800 2600", 0.02
Air 0, 0.6, -12, "0 1 1 .7 0", "2400 3600", 4, 30
Strike 0.62, -8, giSteel, 2900, 0.06
