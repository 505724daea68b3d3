; A painted board slides along its wooden runner and knocks home.
Effect 0.45, 0.12
Air 0, 0.3, -6, "0 1 .8 0", "700 1200 900", 1.6, 40
Creak 0, 0.28, -18, "0 1 0", "40 60 30", 420
Strike 0.3, -2, giWood, 260, 0.06
Thud 0.3, -8, 110, 0.1
