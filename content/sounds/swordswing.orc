; A quick swing through the air: a whoosh that rises and falls as the hammer comes down.
Effect 0.5, 0.08, -2
Air 0, 0.4, 0, "0 .4 1 .3 0", "600 1800 2600 1200", 3
Air 0, 0.4, -8, "0 .5 1 0", "300 700 900 400", 2
