; The little steam engine sets off: slow chuffs that quicken, and the clatter of wheels over the joints.
Effect 4.5, 0.12
Engine 0, 4.3, -3, "0 1 1 1 .8 0", "2 3 4 5 6 6", 180
Air 0, 4.3, -12, "0 1 .9 .9 .8 0", "500 800 900 900", 0.6
Ratchet 0.5, 3.8, -16, "0 1 1 .6 0", 30, giSteel, "900 1100", 0.02
