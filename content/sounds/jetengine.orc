; A jet roars across the sky, left to right: the whine and the rushing air swell as it comes over and
; fall away in pitch as it goes.
Effect 3.6, 0.15, -6
Air 0, 3.6, 0, "0 .3 .7 1 1 .7 .35 .1 0", "900 1300 1900 2600 2200 1500 1000 700", 3, 9
Air 0, 3.6, -8, "0 .4 .8 1 .8 .4 .1 0", "240 300 380 420 330 260 200", 2
Tone 0, 3.6, -16, "0 .3 .8 1 .6 .3 .1 0", "1650 1720 1800 1760 1500 1320 1250", giHollow, 7, 0.08
Engine 0, 3.6, -14, "0 .4 .9 1 .7 .3 0", "70 80 90 86 70 60", 160
