; Three greedy bites of a crusty pie and a happy "mm".
Effect 1.3, 0.06
Crackle 0, 0.16, -4, "hit", 700, 2600
Thud 0, -8, 160, 0.1
Crackle 0.3, 0.16, -4, "hit", 650, 2400
Thud 0.3, -8, 150, 0.1
Crackle 0.58, 0.18, -3, "hit", 600, 2200
Thud 0.58, -7, 140, 0.12
Throat 0.8, 0.45, -6, "0 1 .8 0", "210 240 200", "500 520 480", "900 950 880"
