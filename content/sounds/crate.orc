; The crowbar prises the lid off: the nails squeal out of the wood, the board cracks free and drops.
Effect 1.05, 0.15
Creak 0, 0.42, -8, "0 .6 1 .8 .2", "60 140 220 320", 900
Air 0.02, 0.4, -14, "0 .7 1 .4", "900 1500 2200", 4, 60
Crackle 0.4, 0.12, 0, "hit", 700, 1900
Strike 0.42, -4, giWood, 210, 0.12
Scatter 0.44, 0.2, -12, "1 .5 0", 6, giSteel, 1800, 2900, 0.04
Bounce 0.7, -2, giWood, 180, 0.1, 0.12, 3
Thud 0.7, -6, 90, 0.18
