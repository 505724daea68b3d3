; Every monkey is happy: a victory parade. A call to attention, the march, a dance for
; xylophone and flute, and the march again to finish.
Music 31.5, 144, 4

; The call.
Play "Trumpet", -3, -0.15, 1, "G4:.5 G4:.25 G4 D5:.5 G4 E5 G4 F5:1 | G5:.75 F5:.25 E5:.5 D5 G5:1 r |"
Play "Horn", -11, 0.3, 1, "D4:1 G4+B4 G4+C5 A4+C5 | G4+B4+D5:2 F4+B4+D5:1"
Play "Tuba", -5, 0, 1, "G2:1 G2 G2 G2 | G2:2 G2:.5 G2 A2 B2 |"
Play "Kettle", -8, -0.2, 1, "G2:2 G2 | G2 G2:.5 G2 G2:.25 G2 G2 G2"

; The march opens alike each time it comes.
opcode MarchOpening, 0, i
  iBar xin
  STune = "E5:.5 G4:.25 C5 E5:.5 G5 E5:1 C5 | A5:.5 C5:.25 F5 A5:.5 C6 A5:1 F5 |"
  Play "Trumpet", -3, -0.15, iBar, STune
  Play "Xylophone", -14, 0.4, iBar, STune
  Play "Horn", -13, 0.3, iBar, "r:.5 E4+G4 r E4+G4 r E4+G4 r E4+Bb4 | r F4+A4 r F4+A4 r F4+A4 r F4+A4 |"
  Play "Tuba", -5, 0, iBar, "C3:1 G2 C3 E2 | F2 C3 F2 A2 |"
  Play "Cymbal", -19, -0.4, iBar, "x"
endop

MarchOpening 3
Play "Trumpet", -3, -0.15, 5, "G5:.75 A5:.25 G5:.5 E5 C5 D5 E5:1 | F#5:.5 E5 D5 F#5 G5:1.5 r:.5 |"
Play "Horn", -13, 0.3, 5, "r:.5 E4+G4 r E4+G4 r E4+A4 r E4+A4 | r F#4+C5 r F#4+C5 G4+B4:1.5 r:.5 |"
Play "Tuba", -5, 0, 5, "C3:1 B2 A2 C3 | D3 D2 G2:.5 G2 A2 B2 |"

MarchOpening 7
Play "Trumpet", -3, -0.15, 9, "G5:.75 E5:.25 A5:.5 G5 F5 D5 B4 D5 | C5:1 E5:.5 G5 C5:1 r |"
Play "Horn", -13, 0.3, 9, "r:.5 E4+G4 r E4+G4 r F4+G4 r F4+G4 | E4+G4:1 G4+C5 E4+G4 r |"
Play "Tuba", -5, 0, 9, "G2:1 C3 G2 B2 | C3 G2 C3 B2 |"
Play "Flute", -13, -0.5, 7, "G5:2 C6 | C6 A5 | C6 B5 | C6:3"

; The dance.
SDance = "A5:.5 C6 E6 C6 B5:.25 C6 B5:.5 A5:1 | G5:.5 B5 E6 B5 A5:.25 B5 A5:.5 G5:1 |"
SClimb = "F5:.5 A5 C6 A5 F#5 A5 D6 C6 | B5 G5 A5 B5 C6:.25 D6 E6 F6 G6:1 |"
Play "Xylophone", -3, 0.3, 11, SDance
Play "Xylophone", -3, 0.3, 13, SClimb
Play "Flute", -7, -0.4, 11, "E5:2 C5:1 E5 | B4:2 E5:1 G5 | A5:2 F#5:1 A5 | G5:4 |"
Play "Strings", -15, 0.1, 11, "A3+C4+E4:4 | G3+B3+E4 | A3+C4+F4:2 A3+D4+F#4 | B3+D4+G4 B3+D4+F4 |"
Play "Bass", -3, 0, 11, "A2:1.5 E2:.5 A2:1 C3 | E2:1.5 B2:.5 E3:1 G2 | F2 C3 D3 F#2 | G2 F2 E2 D2 |"

; Home.
MarchOpening 15
Play "Trumpet", -2, -0.15, 17, "G5:.5 E5 Ab5:1 G5:.5 A5 B5:.25 A5 B5:.5 | C6:4.5"
Play "Horn", -11, 0.3, 17, "G4+C5+E5:1 Ab4+C5+Eb5 G4+C5+D5 F4+B4+D5 | G4+C5+E5:4.5"
Play "Tuba", -4, 0, 17, "C3:1 Ab2 G2 G2 | C3+C2:4.5"
Play "Flute", -13, -0.5, 15, "C6:2 E6 | F6 C6 | E6:1 Eb6 D6:2 | E6:4.5"
Play "Kettle", -7, -0.2, 17, "C3:1 Ab2 G2:.5 G2 G2:.25 G2 G2 G2 | C3"
Play "Bells", -12, 0.5, 18, "C6:.25 E6 G6 C7 G6 C7 E7"
Play "Cymbal", -15, -0.4, 18, "x"

; The drums keep step throughout, and hush for the dance.
iBar = 3
while iBar < 18 do
  Play "Kick", -8, 0, iBar, "x:2 x"
  if iBar >= 11 && iBar < 14 then
    Play "Shaker", -19, -0.3, iBar, "x:.5 x:.25 x x:.5 x x x:.25 x x:.5 x |"
  elseif iBar % 4 == 2 then
    Play "Snare", -18, 0.2, iBar, "r:1 x x:.25 x x x x x x x |"
  else
    Play "Snare", -18, 0.2, iBar, "r:1 x:.5 x:.25 x r:1 x:.5 x |"
  endif
  iBar += 1
od
