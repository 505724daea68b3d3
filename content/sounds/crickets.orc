; Evening at the little house: crickets chirp in threes, near and far.
Effect 2.4, 0.2, -4
Tone 0.05, 0.3, -6, "0 1 0 1 0 1 0", "4300", giSine
Tone 0.55, 0.3, -9, "0 1 0 1 0 1 0", "4700", giSine
Tone 0.95, 0.3, -6, "0 1 0 1 0 1 0", "4300", giSine
Tone 1.4, 0.3, -11, "0 1 0 1 0 1 0", "5000", giSine
Tone 1.75, 0.3, -6, "0 1 0 1 0 1 0", "4300", giSine
Air 0, 2.4, -30, "0 1 1 0", "600 500", 1.5, 0.3
