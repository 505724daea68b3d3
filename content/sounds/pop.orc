; A cork leaves a bottle: an item lands in the bar, a mushroom is picked, an egg is found.
Effect 0.24, 0.05
Air 0, 0.012, -8, "hit", "1800", 1
Tone 0, 0.085, 0, "1 .8 .35 .1 0", "280 560 800 930 1000", giSine
Strike 0.003, -9, giShell, 520, 0.07
