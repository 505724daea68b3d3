; A plunge, a sheet of spray, and drops falling back.
Effect 1.25, 0.16
Tone 0, 0.14, -3, "hit", "170 300 520", giSine
Air 0, 0.07, -3, "hit", "1800", 0.8
Air 0.03, 0.85, -1, "0 1 .6 .35 .18 .08 .03 0", "1000 2500 3200 3600", 0.8, 48
Bubbles 0.04, 0.6, -3, "1 .8 .4", 30, 350, 1500
Bubbles 0.25, 0.85, -9, "1 .7 .3", 26, 1100, 3200
