; Something drops: a slide whistle going down. What it lands on has a sound of its own.
Effect 0.62, 0.12, -3
Tone 0, 0.52, 0, "0 .9 1 1 .9 .8 .6 0", "1450 1400 1200 950 720 520 380", giRound, 9, 0.25
Air 0, 0.52, -15, "0 1 .8 0", "2900 2500 1500 760", 5
