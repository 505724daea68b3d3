; A car rushes up from behind on the machine's road: a chip engine that swells and drops in pitch as it goes by.
Effect 1.3, 0.08, -4
Engine 0, 1.2, -4, "0 .4 1 .8 .3 0", "60 76 88 70 56", 340
Tone 0, 1.2, -12, "0 .4 1 .6 .2 0", "330 370 400 300 250", giHollow
Air 0.2, 0.9, -16, "0 .6 1 .3 0", "900 1600 800", 2, 30
