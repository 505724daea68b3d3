; The spoilt brew goes up: a deep, muffled whump from inside the pot, then a rolling billow of smoke.
Effect 1.6, 0.3
Thud 0, 0, 58, 0.5
Thud 0.02, -6, 90, 0.25
Tone 0, 0.7, -8, "1 .6 .2 0", "110 70 45", giRound, 6, 2
Air 0.02, 1.5, -4, "0 1 .8 .5 .25 0", "500 300 200 150", 0.8, 7
Bubbles 0.05, 0.5, -16, "1 .6 0", 9, 90, 260
