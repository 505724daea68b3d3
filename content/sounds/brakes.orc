; The car brakes: a short squeal of the brakes as the engine drops to a tick-over, and a rock back on the springs.
Effect 1.3, 0.1
Engine 0, 1.3, -8, "1 .8 .5 .4 .35 .3", "44 34 22 16 14 14", 240
Creak 0.05, 0.6, -6, "0 1 .9 .6 0", "1400 1550 1500 1300", 1600
Air 0.05, 0.6, -14, "0 1 .7 0", "2200 1800 1200", 8
Thud 0.66, -10, 90, 0.18
Creak 0.7, 0.4, -18, "0 1 0", "8 5", 300
