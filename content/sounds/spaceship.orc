; A little rocket lifts off: the engine coughs alight, a deep roar swells under a rising whoosh of
; flame, and the whole thing climbs away, fading into the sky.
Effect 2.8, 0.2
Thud 0, -2, 70, 0.3
Crackle 0, 0.6, -10, "0 1 .6 .3", 60, 2200
Engine 0.05, 2.7, -4, "0 .8 1 1 .8 .5 .2 0", "30 46 60 70 74 76 78", 90
Air 0.1, 2.7, -2, "0 .6 1 1 .8 .5 .25 0", "500 700 1100 1500 1900 2300 2600", 1.4, 11
Air 0.3, 2.5, -8, "0 .7 1 .8 .5 .2 0", "180 200 240 280 320 340", 2
Tone 0.4, 2.4, -18, "0 .4 .8 1 .6 .2 0", "220 330 440 560 680 760", giHollow, 6, 0.1
