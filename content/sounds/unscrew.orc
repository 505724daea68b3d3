; A screw turns backwards out of the wood, squeaking a little at each turn, and comes loose.
Effect 0.8, 0.08, -2
Ratchet 0, 0.5, -3, "1 .9 1 .8", 6, giSteel, "1700 1300", 0.03
Creak 0.02, 0.5, -15, "0 1 .7 1 0", "520 380 300", 1300
Strike 0.56, -4, giSteel, 2400, 0.1
Bounce 0.62, -12, giSteel, 3000, 0.05, 0.06, 3
