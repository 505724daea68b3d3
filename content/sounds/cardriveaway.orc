; The small car starts as its door shuts, toots twice, changes gear and putters away.
Effect 3.2, 0.1
Engine 0.18, 2.95, -4, ".5 .9 1 1 .7 .8 .55 .35 .2 .08 0", "16 26 48 72 48 60 72 80 84 82", 300
Tone 0.6, 0.11, -3, "1 1 .8", "587", giReedy
Tone 0.6, 0.11, -5, "1 1 .8", "740", giReedy
Tone 0.78, 0.2, -3, "1 1 .8", "587", giReedy
Tone 0.78, 0.2, -5, "1 1 .8", "740", giReedy
Crackle 0.4, 1.2, -17, "0 1 .4 0", 300, 1800
