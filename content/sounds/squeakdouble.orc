; The mouse squeaks twice, pleased with its trade: two quick rising chirps, the second higher.
Effect 0.55, 0.05, -3
Tone 0, 0.12, 0, "0 1 .8 0", "2300 3100 2900", giRound, 30, 0.4
Air 0, 0.1, -22, "0 1 0", "5200", 4
Tone 0.2, 0.16, 0, "0 1 .9 .6 0", "2600 3500 3700 3300", giRound, 34, 0.5
Air 0.2, 0.14, -22, "0 1 0", "5800", 4
