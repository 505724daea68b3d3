; A pane cracks, and tinkles down in pieces.
Effect 1.2, 0.2
Strike 0, 0, giStone, 900, 0.05
Air 0, 0.28, 0, "hit", "3600 5200", 0.9, 120
Scatter 0, 0.12, 0, "1 .8", 12, giGlass, 1300, 4200, 0.2
Scatter 0.14, 0.75, -4, "1 .8 .4 .15", 30, giGlass, 2000, 5400, 0.15
Bounce 0.66, -13, giGlass, 3100, 0.12, 0.11, 5
