; The corn pops in the hot kettle: a few first pops, then a happy crowd of them, then the last few.
Effect 2.2, 0.1, -2
Crackle 0, 2.1, 0, "0 .4 1 1 .8 .4 0", 22, 1400
Scatter 0, 2.1, -3, "0 .3 1 1 .7 .2 0", 40, giShell, 700, 1500, 0.04
Scatter 0.1, 2, -10, "0 1 .8 .3 0", 30, giTin, 2000, 3200, 0.03
Air 0, 2.1, -20, "0 1 1 0", "900 1200", 1.2, 7
