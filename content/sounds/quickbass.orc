; Wooden shutters clap open: a quick low pluck and a knock.
Effect 0.4, 0.1
Tone 0, 0.3, 0, "hit", "98 92", giRound
Strike 0, -4, giWood, 330, 0.05
Strike 0.06, -8, giWood, 470, 0.04
