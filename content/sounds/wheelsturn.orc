; Big wooden wheels start to turn: the axles groan, the rims rumble over the ground and clack on stones.
Effect 2.2, 0.14
Creak 0, 2.1, -6, "0 .8 1 .9 1 .8 0", "6 9 12 12 11 10 8", 210
Thud 0, -8, 70, 0.3
Crackle 0.1, 2.0, -14, "0 .8 1 1 .6 0", 40, 500
Air 0.1, 2.0, -20, "0 1 1 .6 0", "180 260 220", 0.8
Scatter 0.3, 1.6, -16, "0 1 1 0", 9, giWood, 300, 700, 0.06
