; The old record: a bouncy little dance tune for clarinet, plucked strings and tuba, with a last chord
; that rings away.
Music 5.6, 144, 4
STune = "G4:.5 C5 E5 G5 A5:1 G5:.5 E5 | F5:.5 D5 B4 D5 F5:1 E5:.5 D5 | C5:.5 E5 G5:1 C6:1 r"
Play "Clarinet", -3, -0.1, 1, STune
Play "Xylophone", -15, 0.35, 1, STune
Play "Harp", -9, 0.3, 1, "C4+E4+G4:1 r C4+E4+G4 r | B3+D4+G4:1 r B3+D4+F4 r | C4+E4+G4:2 C4+E4+G4:1 r"
Play "Tuba", -5, 0, 1, "C3:1 G2 C3 G2 | G2 D3 G2 D3 | C3:1 G2 C3 r"
Play "Snare", -20, 0.2, 1, "x:.5 x x x x x x x | x x x x x x x x | x x x:1 x r"
