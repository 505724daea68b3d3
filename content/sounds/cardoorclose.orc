; The door of a very small car: ker-chunk.
Effect 0.42, 0.1
Strike 0, -7, giSteel, 1100, 0.035
Thud 0.035, 1, 105, 0.2
Strike 0.035, -3, giTin, 205, 0.11
Strike 0.06, -8, giPlastic, 760, 0.04
