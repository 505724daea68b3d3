; A rocket leaves with a whoosh and whistles up into the distance.
Effect 1.8, 0.2, -1
Thud 0, -4, 130, 0.16
Air 0, 1.2, 0, ".6 1 .6 .3 .12 0", "600 1900 3200 4200", 1.3, 35
Tone 0.12, 1.5, -6, "0 .8 1 .7 .45 .2 0", "850 1450 1950 2300 2500", giSine, 13, 0.3
Crackle 0.05, 1.3, -10, "1 .5 0", 120, 4000
