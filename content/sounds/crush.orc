; A dry crunch, in two bites: husk, sacking, cloth, bark.
Effect 0.48, 0.08, -1
Thud 0, -6, 150, 0.1
Crackle 0, 0.17, 0, "1 .8 0", 700, 1500
Crackle 0.12, 0.28, 0, "0 1 .6 .2 0", 520, 2100
Scatter 0, 0.3, -5, "1 .7 .2", 11, giWood, 450, 1300, 0.03
