; A gust as the broom leaps into the evening sky, and a deep magic shimmer behind it.
Effect 1.6, 0.25
Air 0, 1.3, -2, "0 1 .7 .3 0", "400 1200 2400 1800", 1.5
Tone 0, 1.4, -12, "0 1 .8 .4 0", "220 330 440 660", giSine, 6, 0.5
Tone 0.1, 1.3, -16, "0 1 .6 .3 0", "880 990 1320 1760", giSine, 7, 0.4
