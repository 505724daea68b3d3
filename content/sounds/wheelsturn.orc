; A heavy stone wheel is heaved round: grit grinds under its rim, its wooden axle groans and a pawl
; clicks over the teeth, slowing as it comes to rest.
Effect 1.6, 0.16, -2
Air 0, 1.5, -8, "0 .8 1 1 .9 .6 0", "180 240 300 260", 4, 22
Crackle 0, 1.5, -13, ".5 1 .9 .6 .2", 160, 900
Creak 0.05, 1.3, -12, "0 1 .8 .9 .4 0", "90 70 110 60", 420
Ratchet 0.08, 1.35, -4, "1 .9 .7 .4", 9, giStone, "420 380 340", 0.05
Thud 1.42, -4, 110, 0.16
