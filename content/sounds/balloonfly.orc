; A balloon set free: a happy rising whistle that drifts away upwards.
Effect 2, 0.2
Tone 0, 1.7, -4, "0 1 .8 .5 .2 0", "520 700 880 1050 1250", giSine, 5, 0.4
Tone 0.1, 1.6, -14, "0 1 .7 .3 0", "1040 1400 1760 2100 2500", giSine, 5, 0.3
Air 0, 1.2, -20, "0 1 .4 0", "2000 3000", 2
