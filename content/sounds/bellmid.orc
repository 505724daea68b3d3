; The mid bell of the church tower: one round stroke that hums away.
Effect 1.8, 0.35, -2
Strike 0, 0, giChime, 294, 1.8
Strike 0.01, -8, giChime, 811, 1.08
Strike 0, -14, giTin, 147, 1.44
