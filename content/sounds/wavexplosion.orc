; The barrel bursts: a fat boom, a rush of air and wood flying.
Effect 1.6, 0.25
Thud 0, 2, 60, 0.5
Air 0, 1, -3, "hit", "1500 700 300", 0.8
Scatter 0.05, 0.9, -8, "1 .6 .2 0", 14, giWood, 400, 1400, 0.04
Crackle 0.02, 0.7, -10, "1 .5 0", 120, 1800
