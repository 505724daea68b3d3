; The band, and the notation that it reads.

giBeat init 0.5
giBeatsInBar init 4

; The first line of a piece of music: its length, beats a minute, beats in a bar, and its
; loudness in dB against the rest of the set.
opcode Music, 0, iiio
  iSeconds, iTempo, giBeatsInBar, iTrim xin
  giBeat = 60 / iTempo
  Record iSeconds, 0.24, 0.76, iTrim, 2
endop

; The frequency of a note such as "C4", "F#5" or "Bb2". Drums are written "x".
opcode Pitch, i, S
  SNote xin
  iPitch = 0
  if strcmp(SNote, "x") != 0 then
    iStep strindex "C D EF G A B", strsub(SNote, 0, 1)
    iOctave = strchar(SNote, strlen(SNote) - 1) - strchar("0")
    if iStep < 0 || iOctave < 0 || iOctave > 8 then
      Fail strcat("no such note: ", SNote)
    endif
    iSign strchar SNote, 1
    iStep += (iSign == strchar("#") ? 1 : 0) - (iSign == strchar("b") ? 1 : 0)
    iPitch cpsmidinn 12 * (iOctave + 1) + iStep
  endif
  xout iPitch
endop

; Has a player come in at a bar (the first is 1). "E5:1.5" is a note and its beats, which hold
; for the notes after it; "C4+E4" is a chord, "r" a rest, and "|" a bar line, which is checked.
opcode Play, 0, SiiiS
  SPlayer, iDb, iPan, iBar, SRest xin
  iNow = (iBar - 1) * giBeatsInBar
  iBeats = 1
  while strlen(SRest) > 0 do
    SWord, SRest Split SRest, " "
    SChord, SBeats Split SWord, ":"
    if strlen(SBeats) > 0 then
      iBeats strtod SBeats
    endif
    iInBar = iNow - round(iNow / giBeatsInBar) * giBeatsInBar
    if strcmp(SWord, "|") == 0 then
      if abs(iInBar) > 0.01 then
        Fail sprintf("%s: the bar does not add up before \"%s\"", SPlayer, SRest)
      endif
    else
      iAccent = (abs(iInBar) < 0.01 ? 1 : 0)
      while strlen(SChord) > 0 && strcmp(SChord, "r") != 0 do
        SNote, SChord Split SChord, "+"
        schedule nstrnum(SPlayer), giLeadIn + iNow * giBeat + random:i(0, 0.006), iBeats * giBeat,
                 ampdb(iDb + iAccent - random:i(0, 1.5)), Pitch(SNote), iPan
      od
      iNow += iBeats
    endif
  od
endop

; Every player is given loudness (p4), pitch (p5) and pan (p6).

; A vibrato that blooms on long notes only.
opcode Vibrato, k, i
  iSemitones xin
  xout semitone(poscil:k(linseg:k(0, 0.18, 0, 0.35, iSemitones), random:i(5, 5.6)))
endop

; A partial that dies away.
opcode Ring, a, iii
  iLoud, iPitch, iSeconds xin
  xout poscil:a(transeg:a(0, 0.002, 0, iPitch < 14000 ? iLoud : 0, iSeconds, -5, 0), iPitch)
endop

instr Flute
  p3 += 0.06
  aBreath = cosseg:a(0, 0.05, 0.85, (p3 - 0.15) * 0.4, 1, (p3 - 0.15) * 0.6, 0.7, 0.1, 0)
  kPitch = p5 * Vibrato(0.16) * semitone(linseg:k(-0.25, 0.06, 0))
  aPipe = poscil:a(1, kPitch) * 0.5 + poscil:a(aBreath * 0.6, kPitch, giRound)
  aChiff = Band(p5 * 2, 3) * expseg:a(0.16, 0.09, 0.022, 1, 0.02)
  Out (aPipe + aChiff) * aBreath * p4, p6
endin

instr Clarinet
  p3 += 0.05
  aBreath = cosseg:a(0, 0.05, 1, p3 - 0.15, 0.75, 0.1, 0)
  aReed = butterlp(poscil:a(1, p5 * Vibrato(0.06), giHollow), 500 + k(aBreath) * 1900)
  Out aReed * aBreath * p4, p6
endin

instr Strings
  p3 += 0.35
  aSection = vco2(1, p5 * Vibrato(0.07)) + vco2(1, p5 * 1.004 * Vibrato(0.09), 0, 0.5)
  aSection += vco2(1, p5 * 0.996 * Vibrato(0.08))
  aBow = cosseg:a(0, 0.3, 1, p3 - 0.7, 0.9, 0.4, 0)
  Out butterhp(butterlp(aSection, 1700), 140) * aBow * p4 * 0.6, p6
endin

instr Harp
  p3 = 1.9
  aString = Ring(1, p5, 1.85) + Ring(0.5, p5 * 2.001, 1.2) + Ring(0.25, p5 * 3.003, 0.7)
  aString += Ring(0.12, p5 * 4.006, 0.45) + Ring(0.07, p5 * 5.01, 0.3) + Ring(0.04, p5 * 7.02, 0.15)
  Out aString * p4, p6
endin

instr Bells
  p3 = 1.5
  Out (Ring(1, p5, 1.45) + Ring(0.15, p5 * 2, 0.6) + Ring(0.2, p5 * 4.02, 0.2)) * p4, p6
endin

instr Xylophone
  p3 = 0.5
  Out (Ring(1, p5, 0.45) + Ring(0.45, p5 * 3, 0.14) + Ring(0.2, p5 * 6.2, 0.04)) * p4, p6
endin

instr Bass
  aString = butterlp(poscil:a(1, p5, giReedy), expseg:k(1300, 0.2, 480, 2, 260))
  Out aString * transeg:a(0, 0.008, 0, 1, p3 + 0.3, -2, 0) * linen:a(p4, 0, p3, 0.06), p6
endin

; Lips and a bell: the harder it is blown the brighter it gets, and it scoops up into the note.
opcode Brass, a, ii
  iPitch, iBright xin
  iRelease = min(0.25, p3 * 0.3)
  iHold = max(p3 - 0.065 - iRelease, 0.001)
  kBlow = linseg:k(0, 0.022, 1, 0.04, 0.78, iHold, p3 > 0.6 ? 0.95 : 0.7, iRelease, 0)
  kPitch = iPitch * Vibrato(0.13) * semitone(linseg:k(-0.6, 0.035, 0))
  aLips = vco2(1, kPitch) + vco2(0.45, kPitch * 1.003)
  aBell = butterlp(aLips, iPitch + kBlow * kBlow * iBright)
  xout (aBell + resonz(aBell, 1250, 700, 1) * 0.7) * a(kBlow) * linen:a(1, 0, p3, 0.01)
endop

instr Trumpet
  Out Brass(p5, 4200) * p4, p6
endin

instr Horn
  Out Brass(p5, 1500) * p4, p6
endin

instr Tuba
  Out Brass(p5, 650) * p4, p6
endin

instr Chip
  aPulse = vco2(1, p5 * Vibrato(0.25), 2, 0.25)
  Out butterhp(butterlp(aPulse, 5500), 100) * linseg:a(0, 0.003, p4, p3 * 0.8, p4 * 0.5, p3 * 0.2 - 0.004, 0), p6
endin

instr ChipBass
  Out poscil:a(linen:a(p4, 0.004, p3, p3 * 0.3), p5, giHollow), p6
endin

instr Kettle
  p3 = 1.1
  aSkin = Ring(1, p5, 1) + Ring(0.55, p5 * 1.5, 0.8) + Ring(0.35, p5 * 1.98, 0.6) + Ring(0.2, p5 * 2.44, 0.35)
  Out (aSkin + Band(350, 1) * transeg:a(0, 0.002, 0, 0.6, 0.08, -4, 0)) * p4, p6
endin

instr Kick
  p3 = 0.22
  Out poscil:a(transeg:a(0, 0.002, 0, p4, 0.21, -4, 0), expseg:a(170, 0.04, 62, 0.2, 48)), p6
endin

instr Snare
  p3 = 0.2
  aWires = Band(3800, 0.7) * transeg:a(0, 0.001, 0, 1, 0.19, -5, 0)
  Out (aWires + Ring(0.7, 195, 0.1) + Ring(0.4, 335, 0.07)) * p4, p6
endin

instr Shaker
  p3 = 0.08
  Out Band(7500, 2) * transeg:a(0, 0.006, 0, p4, 0.07, -4, 0), p6
endin

instr Cymbal
  p3 = 1.7
  aWash = Band(7000, 1) + Band(3900, 14) * 0.35 + Band(5300, 18) * 0.35
  Out aWash * transeg:a(0, 0.004, 0, p4, 1.69, -5, 0), p6
endin
