; A little moon rover speeds up over the sand: its electric motor whines higher, its tyres crunch.
Effect 1.6, 0.14
Engine 0, 1.6, -3, "0 1 1 .8 0", "18 34 52 60", 150
Tone 0, 1.6, -12, "0 .8 1 .6 0", "320 560 880 960", giReedy, 7, 0.3
Crackle 0.1, 1.4, -12, "0 1 .8 0", 60, 900
Air 0, 1.6, -16, "0 1 .5 0", "600 900", 2
