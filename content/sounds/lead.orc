; The little hero reaches the door with the key: a bright chip tune climbs up and ends on a cheer.
Music 3.3, 160, 4, -3
Play "Chip", -4, -0.1, 1, "C5:.5 E5 G5 C6 E5 G5 C6 E6 | D6:.5 B5 G5 B5 C6:2"
Play "ChipBass", -7, 0.1, 1, "C3:1 G2 C3 G2 | G2:1 G2 C3:2"
