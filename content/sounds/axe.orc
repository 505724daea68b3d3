; An axe swishes down and bites into a log, which cracks apart and the halves clatter off the stump.
Effect 0.9, 0.12
Air 0, 0.14, -9, "0 .5 1 0", "1200 2600", 2
Strike 0.13, 2, giWood, 180, 0.14
Thud 0.13, -2, 95, 0.16
Crackle 0.14, 0.2, -2, "1 .7 .2 0", 700, 1800
Creak 0.16, 0.12, -12, "1 .5 0", "120 60", 520
Bounce 0.36, -8, giWood, 380, 0.08, 0.14, 4
Bounce 0.42, -10, giWood, 450, 0.07, 0.12, 4
