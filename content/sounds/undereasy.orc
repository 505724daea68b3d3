; The booth's tune: a jaunty marimba over plucked bass and a shaker, round and round.
Music 6.4, 150, 4, -4
Play "Xylophone", -3, -0.2, 1, "C5:.5 E5 G5 E5 A5:1 G5 | F5:.5 A5 G5 E5 D5:1 r | E5:.5 G5 C6 G5 A5 G5 E5 C5 | D5:.5 E5 F5 D5 C5:2"
Play "Harp", -12, 0.3, 1, "C4+E4:2 C4+E4 | F4+A4 G4+B4 | C4+E4 A3+C4 | F3+A3 G3+B3"
Play "Bass", -6, 0, 1, "C2:1 G2 C2 G2 | F2 C2 G2 D2 | C2 G2 A2 E2 | F2 G2 C2:2"
Play "Shaker", -14, 0.4, 1, "x:.5 x x x x x x x | x x x x x x x x | x x x x x x x x | x x x x x x x x"
