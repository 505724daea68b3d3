; The line is open: a soft two-note hum in the earpiece.
Effect 1.6, 0.02, -6
Strike 0, -3, giPlastic, 1200, 0.015
Tone 0.03, 1.5, -3, "1 1 1 1 1 1 1 0", "349", giRound
Tone 0.03, 1.5, -3, "1 1 1 1 1 1 1 0", "440", giRound
Crackle 0, 1.5, -26, "1 1 0", 25, 1800
