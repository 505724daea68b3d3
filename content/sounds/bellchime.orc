; A little sleigh bell found: it jingles and rings out bright.
Effect 1.2, 0.22, -2
Ratchet 0, 0.22, -6, "1 .8 .4", 5, giChime, "2900 3300", 0.12
Strike 0.03, 0, giChime, 1568, 0.9
Strike 0.05, -6, giChime, 2349, 0.6
Strike 0.09, -12, giGlass, 3136, 0.4
