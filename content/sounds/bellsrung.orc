; Every bell of the house rings at once for the end of the hunt.
Effect 3, 0.3
Strike 0, -2, giChime, 1047, 2.4
Strike 0.16, -3, giChime, 1319, 2.2
Strike 0.32, -3, giChime, 1568, 2
Strike 0.5, -1, giChime, 2093, 2.3
Ratchet 0, 2.2, -8, "1 .8 1 .7 .4 0", 40, giChime, "2600 3400 2900", 0.1
Strike 0, -6, giTin, 262, 2.8
