; The safe's heavy door grinds round on its hinge.
Effect 0.68, 0.16, -1
Strike 0, -4, giSteel, 480, 0.09
Air 0.02, 0.36, -10, "0 1 .9 .5", "420 640", 3, 70
Creak 0.02, 0.36, -7, "0 1 1 .3", "75 120 160", 560
Strike 0.37, 0, giTin, 175, 0.26
Thud 0.37, -5, 100, 0.16
