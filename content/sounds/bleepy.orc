; The screen wakes up: three rising chirps from the little machine, then a happy double bleep.
Effect 0.8, 0.05, -3
Tone 0, 0.09, -8, "hit", "660 880", giRound
Tone 0.11, 0.09, -8, "hit", "880 1175", giRound
Tone 0.22, 0.09, -8, "hit", "1175 1568", giRound
Tone 0.4, 0.12, -6, "0 1 1 0", "1568", giHollow
Tone 0.56, 0.2, -6, "0 1 1 .6 0", "2093", giHollow
