; The little engine's whistle: two reedy notes together, a short toot and a long one.
Effect 1.3, 0.25
Tone 0, 0.28, 0, "0 1 1 .9 0", "520 540", giReedy, 5, 0.1
Tone 0, 0.28, -2, "0 1 1 .9 0", "655 680", giReedy, 5, 0.1
Tone 0.36, 0.8, 0, "0 1 1 1 .95 .9 .6 0", "540 548 548 540", giReedy, 5, 0.12
Tone 0.36, 0.8, -2, "0 1 1 1 .95 .9 .6 0", "680 690 690 678", giReedy, 5, 0.12
Air 0, 1.2, -14, "0 1 .4 1 1 .8 0", "2400 2600", 2, 40
