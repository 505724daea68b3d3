; A small key drops onto the saucer and rings once.
Effect 0.9, 0.16, -2
Strike 0, 0, giChime, 2093, 0.7
Strike 0, -10, giSteel, 3300, 0.2
Bounce 0.08, -12, giSteel, 2800, 0.06, 0.09, 3
