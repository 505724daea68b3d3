; A cardboard tray slides out and the matches shift inside.
Effect 0.62, 0.06, -3
Air 0, 0.38, -5, "0 .9 .7 1 0", "1100 1500 2000", 2, 90
Scatter 0.08, 0.42, -3, ".5 .6 1 .3", 16, giWood, 1400, 2700, 0.022
Strike 0.37, 0, giShell, 480, 0.05
