; A heavy ball is set down and rumbles away along the boards.
Effect 1.55, 0.22, -1
Thud 0, 0, 95, 0.2
Strike 0, -5, giWood, 190, 0.1
Air 0.02, 1.45, -2, ".6 1 .9 .8 .7 .55 .4 0", "260 220 180", 2.2, 26
Air 0.02, 1.45, -10, ".6 1 .7 .5 .3 0", "800 620 470", 2.5, 40
Ratchet 0.15, 1.25, -5, "1 .7 .3", 9, giShell, "250 200", 0.07
