; The tape sings its game into the machine: a warbling, screeching stream of tones that hops about,
; over a soft hiss, until the load is done.
Effect 2.3, 0.05, -4
Air 0, 2.3, -24, "0 1 1 1 1 0", "3000 4200 3600", 2, 8
Tone 0, 0.6, -14, "0 1 1 1 0", "1200 1200 2400 2400 1200", giHollow, 19, 4
Tone 0.6, 0.5, -14, "0 1 1 1 0", "900 1800 900 1800", giHollow, 23, 6
Tone 1.1, 0.6, -14, "0 1 1 1 0", "2200 1100 2200 1400", giHollow, 17, 5
Tone 1.7, 0.6, -14, "0 1 1 .5 0", "1400 2800 1400 700", giHollow, 29, 6
