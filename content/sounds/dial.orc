; A telephone key: a click and its two-note beep.
Effect 0.26, 0.04, -4
Strike 0, 0, giPlastic, 950, 0.025
Tone 0.01, 0.14, -4, "1 1 1 .8", "784", giSine
Tone 0.01, 0.14, -5, "1 1 1 .8", "1319", giSine
