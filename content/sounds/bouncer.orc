; A coconut hits the floor and springs back up: a hollow tock and a rubbery boing.
Effect 0.45, 0.12
Strike 0, -2, giWood, 520, 0.07
Thud 0, -6, 130, 0.12
Tone 0, 0.35, -8, "hit", "180 360 420", giRound, 16, 1.5
