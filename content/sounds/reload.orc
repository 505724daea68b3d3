; The rifle is cocked: chk-chak.
Effect 0.36, 0.08, -4
Strike 0, -3, giSteel, 1150, 0.04
Air 0.01, 0.09, -13, ".4 1 0", "1800 3000", 3, 150
Air 0.12, 0.06, -13, "0 1", "2800 1700", 3, 150
Strike 0.18, 0, giSteel, 820, 0.07
Strike 0.187, -3, giWood, 420, 0.05
