; A heavy lever is thrown and hits its stop.
Effect 0.55, 0.15
Ratchet 0, 0.1, -9, "1", 3, giSteel, "900 700", 0.04
Strike 0.11, 0, giTin, 190, 0.2
Thud 0.11, -1, 105, 0.22
Strike 0.19, -11, giSteel, 620, 0.12
