; A cold-cupboard door unsticks from its seal with a suck and swings open on a dull hinge.
Effect 0.8, 0.12, -1
Air 0, 0.16, -4, "0 1 .2 0", "700 2400", 2
Strike 0.02, -3, giPlastic, 420, 0.05
Thud 0.03, -8, 140, 0.1
Creak 0.16, 0.5, -9, "0 .7 1 .6 0", "60 140 220 180", 520
