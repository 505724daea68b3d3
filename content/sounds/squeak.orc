; A rubber toy, squeezed and let go. It answers a passing pointer, so it is kept down.
Effect 0.32, 0.06, -4
Tone 0, 0.13, 0, "0 1 .9 .8 0", "950 1450 1620 1540", giRound, 48, 0.35
Air 0, 0.13, -20, "0 1 0", "2800 3600", 3
Tone 0.14, 0.08, -7, "0 1 .5 0", "1500 1380 1050", giRound, 48, 0.35
