; The arcade machine has its coin, and sings the pilot off.
Music 6.6, 160, 4, -3
Play "Chip", -4, -0.1, 1, "E5:.5 B4:.25 E5 G5:.5 F#5 E5 B5:1 A5:.5 | G5 C5:.25 E5 G5:.5 A5 G5 E5:1 r:.5 |"
Play "Chip", -4, -0.1, 3, "F#5:.5 A4:.25 D5 F#5:.5 A5 B5 A5 F#5 D#5 | E5:.25 G#5 B5 G#5 E6:2"
Play "Chip", -15, 0.5, 1, "G4:.5 B4 E4 B4 G4 B4 E4 B4 | G4 C5 E4 C5 G4 C5 E4 C5 | F#4 A4 D4 A4 F#4 B4 D#4 B4 | G#4:1 G#4+B4:2"
Play "ChipBass", -6, 0, 1, "E2:.5 E3 E2 E3 E2 E3 D2 D3 | C2 C3 C2 C3 C2 C3 C2 C3 | D2 D3 D2 D3 B1 B2 B1 B2 | E2 B2 E2:2"
Play "Kick", -7, 0, 1, "x:2 x | x x | x x | x:1 x"
Play "Snare", -15, 0.2, 1, "r x r x | r x r x | r x x:.5 x x x:.25 x | r:1 x"
