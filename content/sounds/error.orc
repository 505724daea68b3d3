; Wrong code: a good-natured "uh-uh" of two falling buzzes.
Effect 0.56, 0.08, -1
Tone 0, 0.15, 0, "1 1 .9 .6", "233", giReedy
Tone 0, 0.15, -5, "1 1 .9 .6", "469", giHollow
Tone 0.19, 0.29, 0, "1 1 .9 .7 0", "185 185 185 174", giReedy
Tone 0.19, 0.29, -5, "1 1 .9 .7 0", "373 373 373 350", giHollow
