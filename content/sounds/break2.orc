; Something stout gives way: a crack, splinters, and the pieces landing.
Effect 0.85, 0.14
Strike 0, 0, giWood, 520, 0.07
Strike 0.03, 2, giWood, 270, 0.14
Thud 0.03, -3, 120, 0.18
Crackle 0, 0.3, 2, "1 .5 .15 0", 650, 2200
Scatter 0.12, 0.55, -1, "1 .6 .25", 15, giWood, 420, 1400, 0.06
