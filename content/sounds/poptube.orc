; The two halves of a hollow wooden doll are twisted and pulled apart: a rising squeak of air, a round
; pop as the top comes off, and a soft wooden knock when it is set down again.
Effect 1.2, 0.12
Air 0, 0.22, -10, "0 .6 1 .4", "900 1600 2600", 4
Creak 0.02, 0.18, -16, "0 1 .4", "50 90", 640
Tone 0.2, 0.1, 0, "1 .7 .3 .1 0", "330 620 880 990", giSine
Air 0.2, 0.02, -7, "hit", "1500", 1
Strike 0.21, -8, giWood, 520, 0.08
Strike 1.0, -9, giWood, 410, 0.1
Thud 1.0, -14, 180, 0.06
