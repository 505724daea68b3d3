; The dome's doors unlock with a clunk, hiss open on their air rams and slide up on a humming motor.
Effect 1.5, 0.24
Strike 0, -2, giSteel, 260, 0.1
Thud 0, -4, 110, 0.14
Air 0.08, 0.5, -4, "1 .7 .3 0", "3600 2400 1800", 1.2
Engine 0.2, 1.1, -8, "0 1 1 0", "40 44 40", 110
Tone 0.2, 1.1, -14, "0 1 1 0", "180 220 200", giRound, 5, 0.2
Strike 1.3, -6, giSteel, 300, 0.08
