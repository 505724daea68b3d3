; A little computer game sings its title: a short, bright chip jingle, over by the time a
; second one could start.
Music 2.9, 168, 4, -3
Play "Chip", -4, -0.1, 1, "C5:.5 E5 G5 C6 B5:.25 G5 A5:.5 G5 E5 | F5:.5 A5 G5 E5 C6:2"
Play "Chip", -15, 0.5, 1, "E4:.5 G4 C4 G4 E4 G4 C4 G4 | F4 A4 D4 B4 E4+G4:2"
Play "ChipBass", -6, 0, 1, "C2:.5 C3 C2 C3 A1 A2 A1 A2 | F1 F2 G1 G2 C2:2"
Play "Kick", -7, 0, 1, "x:1 x x x | x x x:2"
Play "Snare", -15, 0.2, 1, "r:1 x r x | r x:.5 x x:2"
