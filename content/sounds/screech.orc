; A skid: something is dragged fast across a floor, protesting.
Effect 0.82, 0.16, -3
Creak 0, 0.7, -2, "0 1 .9 1 .8 .6 0", "900 1180 1120 1160 1020 800", 1150
Air 0, 0.7, -9, "0 1 1 .8 0", "1450 1750 1650 1250", 22, 45
Air 0, 0.7, -14, "0 1 .8 .6 0", "700 450", 1.2, 60
