; The popcorn maker switches on: the stirring motor winds up and purrs, and the heater ticks as it warms.
Effect 1.6, 0.1, -3
Strike 0, -4, giPlastic, 1300, 0.04
Engine 0.02, 1.5, -6, "0 .7 1 1 .8 0", "8 24 30 30 30", 190
Tone 0.02, 1.5, -13, "0 .8 1 1 .7 0", "90 220 250 250 250", giReedy, 5, 0.1
Ratchet 0.3, 1.1, -16, "0 1 .6 0", 6, giTin, "2200 2400", 0.02
