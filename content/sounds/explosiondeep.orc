; The blast's deep part: a boom that shakes the ground and rolls away between the cliffs.
Effect 1.6, 0.3
Thud 0, 2, 48, 0.6
Thud 0.04, -2, 72, 0.4
Air 0, 1.5, -4, "hit", "900 400 180 120", 0.7
Crackle 0.02, 0.9, -8, "1 .6 .3 0", 90, 1200
Scatter 0.3, 1.1, -12, "1 .7 .4 0", 14, giStone, 300, 900, 0.05
