; A crow beats its wings three times as it takes off: soft whumps of air with a rustle of feathers.
Effect 0.6, 0.1
Air 0, 0.13, -2, "0 1 .3 0", "700 420 300", 2
Air 0.17, 0.13, -4, "0 1 .3 0", "760 450 320", 2
Air 0.34, 0.14, -7, "0 1 .3 0", "800 480 330", 2
Crackle 0, 0.5, -16, "1 .6 .8 .4 .5 0", 500, 3800
Thud 0.02, -14, 90, 0.08
