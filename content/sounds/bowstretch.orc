; Something springy is drawn back, tighter and tighter.
Effect 0.92, 0.08, -2
Creak 0, 0.85, 0, "0 .7 .8 .9 1 1 0", "22 36 55 85 130 190", 520
Tone 0, 0.85, -11, "0 .4 .7 1 1 0", "150 190 260 360 490", giReedy, 23, 0.3
