; The balloon's burner: a click, a whoomp, and a long breath of flame.
Effect 2.4, 0.12, -1
Strike 0, -6, giSteel, 1400, 0.04
Thud 0.07, -1, 85, 0.35
Air 0.05, 2.25, 0, ".4 1 .9 .9 .9 .85 .7 .3 0", "260 480 440 460 420 280", 1, 24
Air 0.02, 2.2, -5, ".6 1 .9 .9 .9 .8 .4 0", "1500 2100 2000 1600", 0.8, 55
Air 0, 2, -18, "1 .7 .7 .6 0", "5500", 2
