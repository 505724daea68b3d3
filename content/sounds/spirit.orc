; The brew's spirit rises out of the pot: a breathy, rising "oooh" over a shimmer of little bells.
Effect 1.9, 0.45
Throat 0, 1.6, -6, "0 .8 1 1 .7 0", "330 380 440 520", "380 420 460 500", "900 1000 1100 1200"
Tone 0.05, 1.6, -14, "0 1 1 .8 0", "660 760 880 1040", giSine, 5.5, 0.4
Air 0, 1.7, -18, "0 1 .8 .5 0", "1800 2600 3400", 2, 3
Scatter 0.3, 1.5, -14, "0 1 .8 .5 0", 18, giChime, 1800, 4200, 0.5
