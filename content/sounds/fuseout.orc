; The cannon's thick fuse sputters, and is sucked into the barrel.
Effect 1.35, 0.06, -3
Air 0, 1.15, -5, "0 1 .5 1 .6 1 .8 1 .3", "3000 3400 4600", 1.5, 24
Crackle 0, 1.15, 0, "1 .7 1 .8", 110, 2400
Air 1.05, 0.2, -4, "0 1 0", "4200 2000 700", 4
Tone 1.2, 0.07, -9, "hit", "420 760", giSine
