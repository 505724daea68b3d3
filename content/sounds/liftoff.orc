; The booth's stone doors grind apart and lift away on their ropes: a rumble, a rising whoosh.
Effect 1.1, 0.25
Thud 0, -2, 70, 0.3
Crackle 0, 0.7, -12, "1 .8 .5 .2 0", 260, 900
Air 0.05, 1, -6, "0 .6 1 .7 0", "300 900 2200", 1.2
Creak 0.1, 0.6, -16, "0 1 .6 0", "30 18 10", 240
Tone 0.2, 0.8, -20, "0 1 .4 0", "180 420 700", giRound
