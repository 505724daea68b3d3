; A blaster bolt bonks a tin robot: a hollow clang of sheet metal, and a little rattle of loose bolts.
Effect 0.5, 0.14
Strike 0, 0, giTin, 620, 0.12
Strike 0.01, -6, giTin, 940, 0.08
Thud 0, -8, 180, 0.08
Ratchet 0.05, 0.3, -14, "1 .5 0", 6, giSteel, "2400 1800", 0.02
