; The little game cheers its winner: a quick chip fanfare that climbs to a held high chord, with a drum
; roll under it.
Music 2.8, 176, 4, -2
Play "Chip", -3, -0.1, 1, "G4:.25 C5 E5 G5 E5 G5 C6:.5 r:.5 C6:.5 D6:1 | C6+E6:3 r:1"
Play "Chip", -14, 0.4, 1, "E4:.25 G4 C5 E5 C5 E5 G5:.5 r:.5 G5:.5 B5:1 | G5:3 r:1"
Play "ChipBass", -6, 0, 1, "C2:1 G2 C3 G2 | C2:3 r:1"
Play "Snare", -16, 0.2, 1, "x:.25 x x x x x x x x x x x x x x x | x:.5 r:3.5"
Play "Kick", -8, 0, 1, "x:1 x x x | x:1 r:3"
