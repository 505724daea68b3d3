; The rocket's computer chatters to itself: a quick run of bright, hopping bleeps.
Effect 0.9, 0.08, -4
Tone 0, 0.09, 0, "1 .9 .8 0", "1320", giHollow
Tone 0.11, 0.07, -2, "1 .9 .8 0", "990", giHollow
Tone 0.2, 0.09, 0, "1 .9 .8 0", "1760", giHollow
Tone 0.31, 0.07, -3, "1 .9 .8 0", "1175", giHollow
Tone 0.4, 0.09, -1, "1 .9 .8 0", "1568", giHollow
Tone 0.52, 0.26, 0, "1 .9 .9 .7 0", "1568 1760 2093", giRound
Tone 0.52, 0.26, -16, "1 .5 0", "3136 3520 4186", giRound
