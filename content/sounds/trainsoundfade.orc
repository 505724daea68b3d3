; A puff of steam, and the engine chuffs off, faster and fainter as it runs down the line.
Effect 3.2, 0.15
Air 0, 0.4, -2, "hit", "1800 900", 1.5, 50
Engine 0.1, 3, -4, "1 1 .9 .7 .5 .3 .12 0", "2.5 3.5 4.5 5.5 6.5 7", 600
Ratchet 0.2, 2.9, -10, "1 .8 .6 .4 .2 0", 24, giSteel, "900 1000", 0.03
Air 0.1, 3, -16, "1 .8 .5 .2 0", "3000 2600", 1, 70
