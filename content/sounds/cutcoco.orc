; Three strokes of the knife; the shell splits, the milk glugs and a half rocks to rest.
Effect 1.65, 0.1
Air 0, 0.17, -8, "0 1 .7 0", "1700 2800", 2.5, 110
Air 0.2, 0.17, -8, "0 1 .7 0", "2500 1500", 2.5, 110
Air 0.4, 0.17, -7, "0 1 .7 0", "1800 3100", 2.5, 110
Creak 0, 0.58, -14, "0 1 0 1 0 1 0", "60 110 50 100 55 130 70", 760
Strike 0.62, 3, giShell, 540, 0.14
Crackle 0.61, 0.14, 0, "hit", 900, 2000
Bubbles 0.72, 0.5, -5, "1 .8 .4", 10, 380, 900
Bounce 0.9, -4, giShell, 690, 0.09, 0.19, 6
