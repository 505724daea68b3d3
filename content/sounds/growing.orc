; A banana plant shoots up out of the brew: a stretching, rising creak of green stalk, the rustle of its
; leaves unfurling and a bright twinkle as the bunch ripens.
Effect 3.1, 0.2
Creak 0, 1.3, -4, "0 .8 1 .9 .6 0", "14 22 34 50 70", 300
Tone 0, 1.3, -14, "0 .6 1 .8 0", "180 240 330 440", giReedy, 9, 0.4
Air 0.6, 1.1, -10, "0 1 .4 1 .3 0", "2400 3600 2800 3800", 1.2, 30
Crackle 0.6, 1.1, -10, "0 1 .5 .9 0", 300, 3000
Tone 1.5, 0.6, -10, "0 1 .5 0", "392 494 587 784", giRound
Scatter 1.8, 1.2, -14, "1 .7 .3 0", 12, giChime, 2200, 4800, 0.5
