; The high bell of the church tower: one round stroke that hums away.
Effect 1.5, 0.35, -3
Strike 0, 0, giChime, 440, 1.5
Strike 0.01, -8, giChime, 1214, 0.9
Strike 0, -14, giTin, 220, 1.2
