; A rope strains, parts with a twang, and its end whips away.
Effect 0.65, 0.12
Creak 0, 0.11, -9, ".3 1", "70 180", 700
Air 0.1, 0.04, 4, "hit", "3000", 0.8
Crackle 0.08, 0.12, -3, "1 0", 700, 2600
Tone 0.1, 0.45, 0, "hit", "290 190 160 150", giReedy, 27, 1.3
Air 0.13, 0.26, -9, "0 1 .3 0", "3400 1600 700", 3
