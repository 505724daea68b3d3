; The rocket's round hatch: a latch clicks, air hisses out of its seal and a small motor whirs it
; round on its hinge until it bumps to rest.
Effect 1.1, 0.16
Strike 0, -4, giSteel, 1400, 0.04
Air 0.04, 0.35, -3, "1 .8 .4 0", "4200 3400 2600", 1.5
Engine 0.15, 0.8, -8, "0 1 1 .8 0", "55 62 64 58", 140
Tone 0.15, 0.8, -14, "0 1 1 .8 0", "300 380 400 360", giRound, 7, 0.15
Strike 0.95, -6, giSteel, 420, 0.08
