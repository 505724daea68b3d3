; The claw machine's motor winds up and purrs.
Effect 2.1, 0.1, -3
Strike 0, -3, giSteel, 380, 0.08
Engine 0.03, 2, -5, "0 .8 1 1 1 .8 .5 0", "12 34 48 52 52 52 50", 260
Tone 0.05, 1.95, -9, "0 .7 1 1 .8 .5 0", "110 340 480 520 523 523 520", giReedy, 7, 0.12
