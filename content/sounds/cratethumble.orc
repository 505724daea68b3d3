; A nailed-down crate is shaken: its lid knocks and rattles on the nails, and holds.
Effect 0.55, 0.12, -1
Thud 0, -6, 120, 0.12
Strike 0, -8, giWood, 260, 0.08
Ratchet 0.04, 0.34, -2, "1 .7 .9 .4", 5, giWood, "300 250 320 280", 0.06
Strike 0.22, -6, giWood, 230, 0.09
Scatter 0.02, 0.36, -14, "1 .8 .3", 9, giSteel, 1500, 2600, 0.03
