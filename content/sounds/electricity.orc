; The neon tubes catch: a crackle, a flutter of light, then the steady hum of the sign.
Effect 1.6, 0.1, -4
Crackle 0, 0.35, -6, "1 .6 .9 .3 0", 180, 3600
Tone 0.08, 1.5, -6, "0 .6 .2 .8 1 1 1 .8 0", "120 120 120", giReedy, 18, 0.05
Tone 0.08, 1.5, -14, "0 .6 .2 .8 1 1 1 .8 0", "240 240 240", giHollow
Air 0.08, 1.4, -20, "0 1 1 .8 0", "4000 4200", 6, 20
