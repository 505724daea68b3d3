; A hard ball trundles down a track, ticking over the joints.
Effect 2.4, 0.12, -3
Air 0, 2.25, -5, "0 .7 .8 .9 1 1 .8 0", "330 400 500 560", 3.5, 34
Air 0, 2.25, -12, "0 .6 .8 1 .8 0", "1100 1500 1800", 3, 60
Crackle 0, 2.2, -14, ".4 .8 1 .4", 110, 1400
Ratchet 0.1, 1.1, 1, ".7 1", 4, giStone, "520 600", 0.04
Ratchet 1.2, 0.95, 2, "1 .8", 5, giStone, "610 720", 0.04
