; The latch lifts and the hinge sings upwards.
Effect 0.9, 0.18, -1
Strike 0, -3, giSteel, 1050, 0.05
Strike 0.06, -1, giWood, 300, 0.08
Creak 0.1, 0.66, -5, "0 .8 1 .8 1 .7 0", "45 90 210 260 240 390 450", 680
Air 0.1, 0.6, -21, "0 1 0", "300 520", 1
