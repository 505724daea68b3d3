; A stout wooden lever is pulled back: a knock of wood on wood and the iron latch clanking free.
Effect 0.6, 0.14
Creak 0, 0.12, -10, "0 1 0", "40 80", 420
Strike 0.1, 0, giWood, 240, 0.12
Thud 0.1, -3, 95, 0.2
Strike 0.13, -6, giSteel, 760, 0.14
Strike 0.2, -12, giSteel, 1100, 0.08
