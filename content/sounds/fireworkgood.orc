; A firework opens with a soft boom and comes down as glitter.
Effect 1.9, 0.35
Thud 0, 1, 90, 0.5
Air 0, 0.45, 1, "hit", "1700 700 400", 0.7
Crackle 0.16, 1.5, -3, "0 1 .9 .5 .25 0", 95, 3800
Scatter 0.15, 1.1, -15, "1 .8 .3", 16, giChime, 2000, 4400, 0.4
