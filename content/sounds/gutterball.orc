; The ball clonks into the gutter and wobbles away down it.
Effect 1, 0.22, -1
Bounce 0, 0, giWood, 235, 0.2, 0.17, 5
Thud 0, -3, 95, 0.2
Air 0.05, 0.8, -10, "0 1 .5 .8 .4 .5 0", "380 300 350 260 290 200", 6, 24
Air 0.05, 0.8, -17, "0 1 .5 .8 .4 .5 0", "1100 850 1000 750 800 600", 5, 50
Thud 0.66, -7, 90, 0.22
