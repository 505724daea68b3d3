; The starter coughs, the engine catches, and the truck chugs off.
Effect 2.5, 0.1
Tone 0, 0.45, -10, "1 .4 1 .4 1 .4 0", "210 150 220 155 235 170 260", giReedy
Engine 0, 0.45, -5, "1 .4 1 .4 1 .6", "13 16", 300
Thud 0.43, -3, 90, 0.16
Engine 0.43, 2, 0, "1 1 .8 .9 .8 .55 .3 0", "20 56 36 30 40 48 54 58", 190
Scatter 0.5, 1.3, -19, "1 .8 .2", 12, giTin, 450, 900, 0.05
