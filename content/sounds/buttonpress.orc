; A plastic button goes down and springs back.
Effect 0.2, 0.06, -3
Strike 0, 0, giPlastic, 1050, 0.045
Tone 0, 0.1, -3, "hit", "480 330", giSine
Strike 0.085, -6, giPlastic, 1500, 0.025
