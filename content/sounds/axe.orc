; An axe bites into a log, which cracks apart, and the two halves clatter off the stump into the snow.
Effect 0.8, 0.12
Strike 0, 2, giWood, 180, 0.14
Thud 0, -2, 95, 0.16
Air 0, 0.05, -8, "hit", "2400", 1
Crackle 0.01, 0.2, -2, "1 .7 .2 0", 700, 1800
Creak 0.03, 0.12, -12, "1 .5 0", "120 60", 520
Bounce 0.36, -8, giWood, 380, 0.08, 0.14, 4
Bounce 0.39, -10, giWood, 450, 0.07, 0.12, 4
