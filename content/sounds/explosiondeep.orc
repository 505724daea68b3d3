; A gas bottle goes off deep inside a stone hearth: a low thump that shakes the floor, the roar of the
; blast up the chimney, and grit and stones rattling down after it.
Effect 2.2, 0.3
Thud 0, 0, 62, 0.5
Thud 0.02, -3, 95, 0.3
Air 0, 1.2, -2, "1 .8 .45 .2 0", "900 380 160 90", 0.9
Air 0, 0.5, -10, "1 .4 0", "3200 1400", 0.8
Crackle 0.05, 1, -9, "1 .7 .3 0", 90, 1800
Scatter 0.35, 1.7, -8, "1 .7 .4 .1", 16, giStone, 300, 1100, 0.05
