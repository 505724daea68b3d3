; A big power lever is hauled down: a stiff iron creak, the spring, and a heavy clunk home.
Effect 0.8, 0.14, -2
Creak 0, 0.42, -6, "0 1 .9 .6 0", "260 420 520", 620
Creak 0.05, 0.3, -16, "0 1 0", "1400 1900", 2400
Thud 0.44, -2, 110, 0.2
Strike 0.44, -4, giSteel, 640, 0.18
Strike 0.5, -14, giSteel, 1900, 0.08
