; A little car hums up from one side, is loudest as it passes and fades away to the other.
Effect 2.2, 0.08
Engine 0, 2.2, -4, "0 .3 .7 1 .6 .3 .1 0", "38 42 46 48 40 36 34 32", 260
Air 0, 2.2, -13, "0 .4 .8 1 .6 .3 0", "500 900 1600 1200 700 500", 1.4
Crackle 0.3, 1.4, -22, "0 1 1 0", 200, 2400
