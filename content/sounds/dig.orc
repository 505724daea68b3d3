; A spade bites into the ground and tosses the earth aside.
Effect 1, 0.06, -1
Strike 0, -9, giTin, 620, 0.12
Thud 0.02, -3, 115, 0.14
Air 0, 0.2, -3, "1 .8 .3 0", "2600 1300 800", 2, 120
Crackle 0, 0.24, 0, "1 .7 0", 900, 1700
Air 0.36, 0.22, -15, "0 1 0", "600 1400", 1.5
Thud 0.6, -9, 130, 0.1
Crackle 0.58, 0.36, -5, "1 .5 .2 0", 380, 1100
