; The old jeep coughs into life, revs and rattles away down the road until it is gone.
Effect 3.6, 0.1
Engine 0, 0.5, -6, "0 1 .6 .8", "6 10 14 9", 160
Engine 0.45, 3, -3, ".6 1 1 .9 .7 .5 .3 .15 .05 0", "18 30 44 60 52 66 74 80 82", 220
Scatter 0.5, 1.4, -16, "1 .5 .2 0", 12, giSteel, 900, 2400, 0.03
Air 0.5, 2.6, -18, "0 1 .6 .3 0", "600 900 700", 2
