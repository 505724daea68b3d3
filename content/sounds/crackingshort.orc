; Dry wood bends, splinters and snaps.
Effect 0.6, 0.14
Creak 0, 0.2, -11, ".3 1 .8", "30 55 95", 640
Scatter 0, 0.19, -6, ".5 1", 6, giWood, 900, 1900, 0.02
Strike 0.2, 2, giWood, 760, 0.06
Strike 0.215, -2, giWood, 330, 0.09
Crackle 0.19, 0.28, 0, "1 .3 .1 0", 480, 2600
