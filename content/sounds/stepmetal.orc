; A heavy space boot lands on a steel step: a clank that rings a little, and a dull thump under it.
Effect 0.45, 0.12
Thud 0, -3, 95, 0.08
Strike 0.005, -2, giSteel, 760, 0.12
Strike 0.02, -12, giTin, 1900, 0.05
Air 0, 0.05, -16, "hit", "2400", 1.5
