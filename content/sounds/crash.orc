; A comic pile-up: a bump, a heap of tin, and a lid that wobbles to rest.
Effect 1.35, 0.18, 1
Thud 0, 2, 100, 0.28
Air 0, 0.35, 0, "hit", "2400 1200", 0.6
Strike 0, 1, giTin, 235, 0.5
Scatter 0.03, 0.45, -1, "1 .6 .3", 10, giTin, 300, 900, 0.24
Scatter 0.02, 0.4, -3, "1 .3", 8, giWood, 300, 900, 0.07
Bounce 0.62, -7, giTin, 690, 0.2, 0.15, 9
