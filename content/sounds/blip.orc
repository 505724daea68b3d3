; A temple lamp flicks alight: a soft bell blip with a puff of flame.
Effect 0.35, 0.15
Tone 0, 0.25, 0, "hit", "1320 1320", giSine
Strike 0, -8, giChime, 2640, 0.2
Air 0, 0.12, -16, "hit", "1200 600", 1
