; Cloth is swept aside and its rings skitter along the rail.
Effect 0.95, 0.08, -3
Air 0, 0.75, 0, "0 .6 1 .7 .3 0", "700 1700 2300 1200", 1, 16
Air 0.03, 0.55, -11, "0 1 1 0", "3200 4400", 7, 90
Scatter 0.04, 0.62, -1, ".4 .8 1 .6", 20, giSteel, 1900, 3000, 0.05
Air 0.6, 0.24, -7, "0 1 .3 0", "420 260", 1.2
