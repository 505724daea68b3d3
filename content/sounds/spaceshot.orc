; A chicken robot's ray gun: a short charging whine, then a zap that drops away, and a crackle.
Effect 0.5, 0.16
Tone 0, 0.1, -12, "0 .6 1", "700 1400 2600", giSine
Tone 0.09, 0.3, 0, "1 .7 .4 0", "2600 1500 820 420", giHollow, 38, 0.6
Tone 0.09, 0.24, -8, "1 .5 0", "1310 760 300", giReedy
Crackle 0.1, 0.3, -10, "1 .4 0", 140, 3200
Air 0.09, 0.04, -8, "hit", "5000", 1
