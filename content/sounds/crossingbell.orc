; The crossing bell: a small clapper strikes the gong twice, quickly, and it rings on under the
; buzz of the striker.
Effect 0.55, 0.2
Strike 0, 0, giSteel, 1320, 0.35
Strike 0, -8, giChime, 880, 0.4
Strike 0.13, -1, giSteel, 1320, 0.3
Strike 0.13, -9, giChime, 880, 0.35
Thud 0, -20, 140, 0.05
Thud 0.13, -20, 140, 0.05
