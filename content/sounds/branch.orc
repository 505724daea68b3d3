; A dry palm frond tears from the crown with a crack, and its leaves rustle as it swings down.
Effect 0.9, 0.12
Creak 0, 0.16, -12, ".4 1", "40 90", 560
Strike 0.15, 0, giWood, 620, 0.05
Crackle 0.14, 0.22, -2, "1 .3 0", 520, 2800
Air 0.18, 0.66, -6, "0 1 .6 .8 .3 0", "2600 3800 3000 2400", 1, 30
Crackle 0.2, 0.64, -5, "0 1 .5 .7 .2 0", 380, 3400
