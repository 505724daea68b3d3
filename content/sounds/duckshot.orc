; A tin duck is pinged, and keels over with an offended quack.
Effect 0.6, 0.1
Strike 0, -1, giTin, 880, 0.28
Throat 0.07, 0.2, 0, "0 1 1 .8 0", "270 330 300 240", "600 1050 1100 800", "1300 1900 1800 1500"
Throat 0.3, 0.16, -4, "0 1 .7 0", "260 270 200", "650 1000 750", "1400 1800 1400"
Strike 0.45, -10, giTin, 380, 0.1
