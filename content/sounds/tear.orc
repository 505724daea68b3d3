; A strip of paper is ripped off: a false start, then one long pull.
Effect 0.58, 0.06, -2
Crackle 0, 0.5, 0, ".8 .9 .2 .8 1 1 .9 0", 1500, 2700
Air 0, 0.5, -5, ".5 .7 .1 .7 1 1 .8 0", "1300 1700 1400 2400 3500", 2, 170
Creak 0.12, 0.36, -14, "0 1 1 0", "90 160 260", 1200
