; A little arcade car swerves: a short squeal of tyres, bending down as it straightens out.
Effect 0.42, 0.08, -4
Tone 0, 0.36, -4, "0 1 .9 .5 0", "1320 1460 1240 980", giReedy, 30, 0.3
Air 0, 0.38, -10, "0 1 .8 .4 0", "2200 2800 2000", 18, 30
