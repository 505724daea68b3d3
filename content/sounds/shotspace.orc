; The arcade ray gun: pew!
Effect 0.36, 0.12, -3
Tone 0, 0.26, 0, "1 .8 .5 .25 0", "2100 1150 680 430 290", giHollow, 55, 0.8
Tone 0, 0.2, -9, "1 .4 0", "3150 1500 700", giSine
Air 0, 0.03, -9, "hit", "4000", 1
