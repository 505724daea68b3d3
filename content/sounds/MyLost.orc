; The sad monkey's waltz, in D minor. It looks up at the very end, into the major.
Music 38.5, 96, 3, -2

; The tune comes in after a bar of harp: first alone, then with company.
Play "Flute", -3, -0.1, 2, "A4:1 D5:1.5 E5:.5 | F5:2 D5:1 | C5:1.5 A4:.5 C5 F5 | E5:2.5 r:.5 |"
Play "Flute", -3, -0.1, 6, "G4:1 Bb4:1.5 D5:.5 | F5:1.5 E5:.5 D5:1 | Bb4 D5 G4 | A4:2.5 r:.5 |"
Play "Flute", -2, -0.1, 10, "D5:1 F5:1.5 G5:.5 | A5:1.5 G5:.5 E5:1 | C5 E5:1.5 G5:.5 | F5:1.5 E5:.5 D5 r |"
Play "Flute", -3, -0.1, 14, "Bb4:1 G5:1.5 F5:.5 | F5:1 D5 A4 | Bb4 E5:1.5 C#5:.5 | D5:3 | r:1 Bb4 E5 | F#5:4"
Play "Clarinet", -12, 0.4, 10, "F4:2 Bb4:1 | C5:2 G4:1 | A4:2 C5:1 | A4:3 | G4:2 Bb4:1 | A4 F4:2 | G4:3 | F4 | G4 | A4:4"

; A music box answers when the tune stops for breath.
Play "Bells", -15, 0.5, 5, "r:1 G6:.5 E6 C6:1"
Play "Bells", -15, 0.5, 9, "r:1 E6:.5 C#6 A5:1"
Play "Bells", -15, 0.5, 17, "r:1 A6:.5 F6 D6:1 | r:3 | r:1 A5:.5 D6 F#6 A6"

Play "Harp", -12, -0.4, 1, "D3:.5 A3 D4 E4 F4 A3 |"
Play "Harp", -12, -0.4, 2, "D3:.5 A3 D4 F4 D4 A3 | Bb2 F3 A3 D4 F4 D4 | F3 A3 C4 F4 C4 A3 | C3 G3 C4 E4 G4 E4 |"
Play "Harp", -12, -0.4, 6, "G3:.5 Bb3 D4 G4 D4 Bb3 | F3 A3 D4 F4 D4 A3 | E3 Bb3 D4 G4 D4 Bb3 | E3 A3 C#4 E4 G4 E4 |"
Play "Harp", -11, -0.4, 10, "F3:.5 Bb3 D4 F4 D4 Bb3 | G3 C4 E4 G4 E4 C4 | E3 A3 C4 E4 C4 A3 | F3 A3 D4 F4 D4 A3 |"
Play "Harp", -12, -0.4, 14, "G3:.5 Bb3 D4 G4 D4 Bb3 | F3 A3 D4 F4 D4 A3 | E3 G3 C#4 E4 C#4 G3 | D3 A3 D4 F4 D4 A3 |"
Play "Harp", -12, -0.4, 18, "D3:.5 G3 Bb3 E4 G4:1 | D3:.25 A3 D4 F#4 A4 D5"

Play "Strings", -23, 0.3, 6, "Bb3+D4:3 | A3+D4 | Bb3+D4 | A3+C#4 |"
Play "Strings", -20, 0.3, 10, "Bb3+D4+F4:3 | C4+E4+G4 | A3+C4+E4 | A3+D4+F4 | Bb3+D4+G4 | A3+D4+F4 | C#4+E4+G4 |"
Play "Strings", -21, 0.3, 17, "A3+D4+F4:3 | Bb3+D4+G4 | A3+D4+F#4:4"

Play "Bass", -8, 0, 2, "D2:3 | Bb1 | F2 | C2 | G2 | F2 | E2 | A1:2 A2:1 |"
Play "Bass", -7, 0, 10, "Bb2:3 | C3:2 Bb2:1 | A2:3 | D2:2 F2:1 | G2:3 | A2 | A1 | D2 | G2 | D2:4"
