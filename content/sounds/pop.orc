; A cork leaves a bottle: an item lands in the bar, a mushroom is picked, an egg is found.
Effect 0.22, 0.08
Air 0, 0.012, -8, "hit", "1800", 1
Tone 0, 0.11, 0, "hit", "300 620 840 930 980", giSine
Strike 0.003, -9, giShell, 520, 0.07
