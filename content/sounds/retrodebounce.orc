; The racing game is over: a chip tune slides down three sad steps and ends on a low note.
Music 2.1, 180, 4, -3
Play "Chip", -3, 0, 1, "G5:1 F#5 F5 r | E5:2 r:2"
Play "ChipBass", -6, 0, 1, "G2:1 F#2 F2 r | C2:2 r:2"
