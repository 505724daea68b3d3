; A wall switch snaps over: a hard plastic click, the spring behind it, and a faint tick as it settles.
Effect 0.3, 0.06
Strike 0, -2, giPlastic, 1400, 0.03
Strike 0.004, -10, giSteel, 3200, 0.05
Creak 0, 0.03, -20, "0 1 0", "900 1400", 2000
Strike 0.06, -14, giPlastic, 1900, 0.02
