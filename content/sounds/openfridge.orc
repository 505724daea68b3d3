; The fridge door comes unstuck from its seal with a soft suck, the bottles in the door clink, and the
; cold motor hums on.
Effect 1, 0.12, -2
Thud 0, -8, 140, 0.1
Air 0.02, 0.22, -6, "0 1 .4 0", "1800 600", 2
Scatter 0.16, 0.3, -6, "1 .5 .2", 5, giGlass, 1900, 3400, 0.12
Tone 0.1, 0.85, -16, "0 .8 1 .8 0", "98 100 100", giReedy, 4, 0.05
Air 0.25, 0.7, -22, "0 1 .6 0", "3200 2600", 3
