; A coin rings through the slot and drops on the others.
Effect 1, 0.1, -2
Bounce 0, -2, giSteel, 2350, 0.13, 0.11, 4
Strike 0.34, -4, giTin, 520, 0.12
Scatter 0.34, 0.3, 0, "1 .7 .3", 13, giSteel, 1900, 3500, 0.18
Bounce 0.6, -8, giSteel, 2700, 0.1, 0.07, 8
