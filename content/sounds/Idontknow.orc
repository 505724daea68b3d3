; A muffled voice inside a helmet, puzzled: "I dunno?", three syllables, the last one rising.
Effect 1, 0.14
Throat 0, 0.2, -2, "0 1 .8 0", "190 200 195", "700 680 650", "1800 1900 1800"
Throat 0.24, 0.22, 0, "0 1 .9 0", "210 200 180", "500 560 600", "1100 1300 1400"
Throat 0.5, 0.36, 0, "0 1 1 .7 0", "170 190 230 270", "450 480 500 480", "900 1000 1100 1150"
Air 0, 0.86, -26, "0 1 1 0", "900", 1
