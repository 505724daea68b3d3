; A stiff sheet of paper flaps open in the wind and settles against the board.
Effect 0.6, 0.06, -3
Crackle 0, 0.18, -2, "0 1 .4", 900, 3200
Air 0, 0.22, -8, "0 1 .3", "1800 3400 2400", 2, 120
Crackle 0.24, 0.22, 0, "0 1 .8 0", 1100, 3600
Air 0.24, 0.3, -9, "0 .8 1 0", "2400 3800 2000", 2, 140
