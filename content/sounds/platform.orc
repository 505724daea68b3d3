; A little lift engages, whirs all the way up on its chain, and stops.
Effect 4.5, 0.1, -4
Strike 0, 2, giTin, 260, 0.14
Tone 0.04, 4.2, -10, "0 1 1 1 1 1 1 1 1 1 1 0", "90 190 200 208 215 222 230 238 246 255 262 170", giReedy, 6, 0.2
Engine 0.04, 4.2, -14, "0 1 1 1 1 1 1 1 0", "30 48 52 56 60 64 40", 420
Ratchet 0.2, 3.95, 0, ".8 1 1", 30, giSteel, "760 1050", 0.04
Strike 4.22, 1, giTin, 330, 0.18
