; A car's boot clicks open and its lid swings up on stiff springs.
Effect 0.9, 0.12
Strike 0, -2, giSteel, 900, 0.04
Strike 0.04, -6, giSteel, 1400, 0.03
Creak 0.1, 0.5, -10, "0 1 .6 0", "40 70 50", 520
Air 0.1, 0.5, -18, "0 1 .4 0", "1200 1600", 2
Thud 0.6, -8, 110, 0.1
