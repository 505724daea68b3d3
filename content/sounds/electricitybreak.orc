; The lamp's wire is torn: a snap, a buzz and a shower of sparks.
Effect 1.1, 0.1, -2
Strike 0, -2, giSteel, 1800, 0.03
Tone 0, 0.55, -9, "hit", "120 118 100", giReedy, 50, 0.4
Crackle 0, 0.9, -3, "1 .9 1 .5 .3 0", 260, 4200
Air 0, 0.4, -14, "1 .5 0", "3000 6000", 1.2
