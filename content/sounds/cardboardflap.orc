; A cardboard figure is knocked flat: the flap of the board through the air, and its slap on the boards.
Effect 0.45, 0.1
Air 0, 0.16, -8, "0 1 .6 0", "900 500 300", 2
Thud 0.15, -2, 140, 0.12
Strike 0.15, -6, giWood, 420, 0.06
Crackle 0.15, 0.08, -16, "hit", 400, 1600
