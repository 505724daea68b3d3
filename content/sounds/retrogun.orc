; The rover's old cannon: five heavy shots in quick succession, each a boom with a clank of the breech.
Effect 0.7, 0.24
Thud 0, 0, 80, 0.22
Air 0, 0.16, -4, "hit", "1400 500", 0.8
Strike 0.026, -8, giSteel, 340, 0.05
Thud 0.066, -1, 78, 0.22
Air 0.066, 0.16, -5, "hit", "1300 480", 0.8
Strike 0.092, -8, giSteel, 330, 0.05
Thud 0.132, -1, 82, 0.22
Air 0.132, 0.16, -5, "hit", "1400 520", 0.8
Strike 0.158, -8, giSteel, 350, 0.05
Thud 0.198, -2, 76, 0.22
Air 0.198, 0.16, -6, "hit", "1200 460", 0.8
Strike 0.224, -8, giSteel, 320, 0.05
Thud 0.264, -2, 80, 0.26
Air 0.264, 0.2, -6, "hit", "1300 420", 0.8
Strike 0.29, -9, giSteel, 340, 0.06
