; Right! A small bright bell. It rings over the fanfare, so it is tuned to its G.
Effect 1.1, 0.18, -1
Strike 0, 0, giChime, 1568, 1.05
Strike 0, -12, giChime, 784, 0.6
Strike 0.03, -20, giChime, 3136, 0.5
