; A start card springs up: a bright zip of a spark and a little bell.
Effect 0.5, 0.15
Tone 0, 0.22, -4, "hit", "2400 600 1400", giReedy, 30, 0.6
Air 0, 0.18, -10, "hit", "5000 2500", 2
Strike 0.12, -6, giChime, 1760, 0.3
