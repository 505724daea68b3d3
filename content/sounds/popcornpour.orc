; Corn kernels pour from the sack into the steel kettle: a rattling rush that thins out as the sack empties.
Effect 2.6, 0.1, -2
Scatter 0, 2.4, 0, "0 1 1 .8 .5 .2 0", 160, giSteel, 2600, 5200, 0.03
Scatter 0, 2.4, -6, "0 1 .9 .6 .2 0", 60, giTin, 900, 1800, 0.05
Air 0, 2.4, -18, "0 1 .8 .4 0", "3800 3000", 2, 11
