; A wooden door swings to, bumps its frame and latches.
Effect 0.7, 0.22
Creak 0, 0.24, -13, "0 1 .5", "330 220 110", 680
Air 0, 0.26, -16, "0 .4 1", "500 280", 1
Thud 0.25, 0, 92, 0.24
Strike 0.25, 0, giWood, 175, 0.17
Strike 0.31, -6, giSteel, 1150, 0.05
