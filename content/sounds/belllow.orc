; The low bell of the church tower: one round stroke that hums away.
Effect 2.2, 0.35, -1
Strike 0, 0, giChime, 196, 2.2
Strike 0.01, -8, giChime, 541, 1.32
Strike 0, -14, giTin, 98, 1.76
