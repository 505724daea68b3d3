; The two halves of a hollow wooden doll are pulled apart: a rising squeak of air, a round pop,
; and the top half knocks softly as it is set down.
Effect 0.7, 0.12
Air 0, 0.16, -10, "0 .6 1 .4", "900 1600 2600", 4
Tone 0.14, 0.1, 0, "1 .7 .3 .1 0", "330 620 880 990", giSine
Air 0.14, 0.02, -7, "hit", "1500", 1
Strike 0.15, -8, giWood, 520, 0.08
Strike 0.46, -9, giWood, 410, 0.1
Thud 0.46, -14, 180, 0.06
