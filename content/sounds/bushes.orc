; A stick thrashes a crown of big leaves: a whack, then a long dry shaking that dies away.
Effect 1.1, 0.1, -1
Strike 0, -4, giWood, 260, 0.08
Thud 0, -6, 120, 0.12
Air 0, 1.0, -4, "1 .9 .7 .85 .5 .3 .12 0", "2600 4200 3200 3900 2500 2200", 1, 26
Crackle 0, 1.0, 0, "1 .95 .6 .8 .45 .2 .08 0", 520, 2900
Scatter 0.08, 0.8, -9, "1 .7 .4 .1", 12, giWood, 600, 1500, 0.03
Creak 0.1, 0.5, -18, "0 1 .3 0", "40 70 30", 380
