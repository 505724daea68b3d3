; The rover's old cannon: five heavy shots in a row, each a boom with a clank of the breech.
Effect 1.2, 0.24
Thud 0, 0, 80, 0.22
Air 0, 0.16, -4, "hit", "1400 500", 0.8
Strike 0.05, -8, giSteel, 340, 0.05
Thud 0.2, -1, 78, 0.22
Air 0.2, 0.16, -5, "hit", "1300 480", 0.8
Strike 0.25, -8, giSteel, 330, 0.05
Thud 0.4, -1, 82, 0.22
Air 0.4, 0.16, -5, "hit", "1400 520", 0.8
Strike 0.45, -8, giSteel, 350, 0.05
Thud 0.6, -2, 76, 0.22
Air 0.6, 0.16, -6, "hit", "1200 460", 0.8
Strike 0.65, -8, giSteel, 320, 0.05
Thud 0.8, -2, 80, 0.26
Air 0.8, 0.2, -6, "hit", "1300 420", 0.8
Strike 0.85, -9, giSteel, 340, 0.06
