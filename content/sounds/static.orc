; An old television clicks on, hums, and hisses between the channels.
Effect 1.1, 0.05, -4
Strike 0, 2, giPlastic, 700, 0.04
Air 0.03, 1, -2, ".5 1 1 .9 1 .8 0", "3000", 0.45
Crackle 0.03, 0.9, -8, "1 .5 .8 0", 60, 2500
Tone 0.02, 1, -13, "1 .7 .6 .6 0", "100", giReedy
Tone 0.1, 0.7, -20, "0 1 .3 1 0", "2400 900 1500 600 1900", giSine
