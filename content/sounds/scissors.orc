; Garden shears snip three times through twigs: a swish of the blades, a woody crack, steel on steel.
Effect 0.95, 0.1
Air 0, 0.12, -10, "0 1 0", "2600 4200", 3, 90
Strike 0.1, -4, giSteel, 2300, 0.05
Crackle 0.1, 0.06, -2, "hit", 1300, 2400
Air 0.3, 0.12, -10, "0 1 0", "2700 4400", 3, 90
Strike 0.4, -4, giSteel, 2450, 0.05
Crackle 0.4, 0.06, -2, "hit", 1200, 2500
Air 0.6, 0.12, -10, "0 1 0", "2500 4000", 3, 90
Strike 0.7, -3, giSteel, 2200, 0.06
Crackle 0.7, 0.08, 0, "hit", 1100, 2300
