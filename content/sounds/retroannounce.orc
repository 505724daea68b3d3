; The racing game cheers the winner: a bright chip fanfare up the chord, and a long last note.
Music 2.7, 180, 4, -3
Play "Chip", -3, -0.1, 1, "C5:.5 E5 G5 C6 E5 G5 C6 E6 | G6:2 C6+E6:2"
Play "ChipBass", -6, 0, 1, "C2:1 G2 C3 G2 | C2:2 C2:2"
Play "Snare", -14, 0.2, 1, "x:.5 x x x r:2 | x:4"
