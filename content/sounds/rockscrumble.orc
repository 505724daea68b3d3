; Masonry gives way: a deep groan, then bricks and grit crumble and patter down.
Effect 1.4, 0.2, -1
Thud 0, 0, 70, 0.4
Creak 0, 0.35, -10, "0 1 .4 0", "30 18 9", 240
Scatter 0.05, 0.7, -2, "1 .8 .5 .2", 16, giStone, 320, 1100, 0.05
Crackle 0.08, 0.9, -8, "1 .9 .5 .2 0", 180, 2300
Air 0.05, 1.1, -12, "0 1 .6 .3 0", "900 500 300", 0.8
Bounce 0.55, -9, giStone, 900, 0.05, 0.12, 5
