; A drawer is pulled out along its runners, and what is inside slides about.
Effect 0.9, 0.1, -2
Strike 0, -7, giWood, 380, 0.05
Air 0.02, 0.58, -8, "0 .8 1 .9 .5", "380 520 720", 2.5, 65
Creak 0.02, 0.58, -14, "0 1 .7 1 0", "45 75 95 70", 430
Strike 0.59, 0, giWood, 290, 0.1
Scatter 0.6, 0.17, -9, "1 .4", 5, giPlastic, 800, 1800, 0.04
