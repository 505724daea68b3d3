; A key scrapes in, turns over the pins, and the bolt shoots back.
Effect 0.72, 0.12, -1
Ratchet 0, 0.13, -9, ".6 1", 5, giSteel, "2300 2900", 0.03
Air 0, 0.14, -19, "0 1 0", "3200 4200", 3, 120
Creak 0.17, 0.14, -16, "0 1 .5", "70 130", 1300
Strike 0.3, -3, giSteel, 1250, 0.06
Strike 0.38, 1, giSteel, 640, 0.16
Thud 0.38, -4, 160, 0.11
