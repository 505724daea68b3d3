; A stage is won. In C, so that the banner's three dings ring along.
Music 4.1, 150, 4
STune = "E5:.5 G4:.25 C5 E5:.5 G5 A5 C5:.25 F5 A5:.5 F5 | G5 A5 B5:.25 A5 B5:.5 C6:2.6"
Play "Trumpet", -2, -0.15, 1, STune
Play "Xylophone", -12, 0.4, 1, STune
Play "Horn", -11, 0.3, 1, "E4+G4+C5:1 E4+G4+C5:.5 E4+G4+C5 F4+A4+C5:1 F4+A4+C5:.5 F4+A4+D5 | G4+C5+E5:1 F4+B4+D5 G4+C5+E5:2.6"
Play "Tuba", -4, 0, 1, "C3:1 E2 F2 D2 | G2 G2:.5 B2 C3+C2:2.6"
Play "Kettle", -7, -0.2, 1, "C3:2 F2 | G2:1 G2:.5 G2 C3"
Play "Snare", -18, 0.2, 1, "x:.5 x:.25 x x:.5 x x x:.25 x x:.5 x | x:.25 x x x x x x x x"
Play "Cymbal", -16, -0.4, 2, "r:2 x"
Play "Bells", -12, 0.5, 2, "r:2 C6:.25 E6 G6 C7 E7"
