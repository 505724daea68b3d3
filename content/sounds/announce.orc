; The right answer: a skip up the chord and a "ta-daa".
Music 1.9, 160, 4
Play "Xylophone", -3, 0.3, 1, "G5:.25 B5 D6 E6 G6:.5 G6"
Play "Trumpet", -4, -0.1, 1, "r:1 D5:.5 G5:2"
Play "Horn", -11, -0.3, 1, "r:1 F#4+A4:.5 G4+B4:2"
Play "Tuba", -6, 0, 1, "r:1 D3:.5 G2:2"
Play "Bells", -12, 0.4, 1, "r:1.5 B6:.25 D7"
