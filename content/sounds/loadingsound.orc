; The disk spins up in its drive, the head ticks along the tracks and the data warbles in.
Effect 3.4, 0.06, -2
Engine 0, 3.4, -12, "0 1 1 1 1 .8 0", "18 42 46 46 44 30", 240
Air 0, 3.4, -22, "0 1 1 1 .6 0", "900 1300 1100", 3, 6
Ratchet 0.15, 3.1, -12, "1 .7 1 .7 1 .6", 26, giPlastic, "1800 2100 1700 2300", 0.02
Tone 0.4, 0.7, -14, "0 1 1 .6 1 0", "1200 1800 900 2200 1400", giHollow, 13, 5
Tone 1.3, 0.8, -14, "0 1 .7 1 .8 0", "1500 900 2000 1100 1700", giHollow, 11, 6
Tone 2.3, 0.8, -14, "0 1 .6 1 .7 0", "1000 2100 1300 1900 1600", giHollow, 15, 5
Tone 3.1, 0.25, -8, "0 1 1 0", "1568 2093", giRound
