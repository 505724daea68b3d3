; A candle's flame touches dry kindling: a soft breath as the fire takes, and it settles into a
; low, friendly crackle on the logs.
Effect 1.6, 0.14, -3
Air 0, 0.45, -2, "0 .6 1 .7 .5", "240 520 380", 1.4
Air 0.15, 1.45, -6, "0 1 .9 .7 .4 0", "300 260", 1, 11
Air 0.2, 1.3, -20, "0 1 .7 .5 0", "2400", 0.8, 17
Crackle 0.2, 1.35, -4, "0 1 1 .7 .3 0", 22, 2200
Scatter 0.4, 1, -10, "1 .6 .3", 5, giWood, 1000, 2100, 0.02
