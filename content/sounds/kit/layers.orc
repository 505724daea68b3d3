; Layers that last. Each begins: start, length, dB, loudness curve.

giSine ftgen 0, 0, 4096, 10, 1
giCosine ftgen 0, 0, 16384, 11, 1
giRound ftgen 0, 0, 4096, 10, 1, 0.3, 0.14, 0.05, 0.02
giHollow ftgen 0, 0, 4096, 10, 1, 0, 0.33, 0, 0.18, 0, 0.1, 0, 0.05
giReedy ftgen 0, 0, 4096, 10, 1, 0.6, 0.45, 0.3, 0.24, 0.17, 0.12, 0.08, 0.05, 0.03

; A gliding pitch in one of the waves above, with a wobble if wanted (Hz, semitones).
opcode Tone, 0, iiiSSioo
  iStart, iLength, iDb, SSwell, SPitch, iWave, iWobble, iDepth xin
  schedule "ToneLayer", giLeadIn + iStart, iLength, iDb, Curve(SSwell), Curve(SPitch),
           iWave, iWobble, iDepth
endop

instr ToneLayer
  kPitch = Follow(p6) * semitone(poscil:k(p9, p8))
  Out poscil:a(Swell(p5, p4), kPitch, p7)
endin

; Rushing air, water or cloth: a band of noise. A Q of 1 is a rush, 20 a whistle.
; It can flutter at random (Hz).
opcode Air, 0, iiiSSio
  iStart, iLength, iDb, SSwell, SCentre, iQ, iFlutter xin
  schedule "AirLayer", giLeadIn + iStart, iLength, iDb, Curve(SSwell), Curve(SCentre), iQ, iFlutter
endop

instr AirLayer
  aAir = Band(Follow(p6), p7) * Swell(p5, p4)
  if p8 > 0 then
    ; Fast flutter is a rough surface and goes deep; slow flutter as deep would be a stutter.
    iDepth = limit(p8 / 90, 0.3, 0.85)
    aAir *= 0.9 + randomi:a(-iDepth, iDepth, p8, 3)
  endif
  Out aAir
endin

; Sparks, leaves, grit: so many grains a second, most of them faint, around a frequency.
opcode Crackle, 0, iiiSii
  iStart, iLength, iDb, SSwell, iDensity, iCentre xin
  schedule "CrackleLayer", giLeadIn + iStart, iLength, iDb, Curve(SSwell), iDensity, iCentre
endop

instr CrackleLayer
  aSparks dust 1, p6
  iFade = 0.988
  aGrains = tone(aSparks * aSparks, (1 - iFade) * sr / (2 * $M_PI)) / (1 - iFade)
  aGrit = Band(p7 * semitone(randomh:k(-8, 8, 90, 3)), 1.3) * aGrains
  Out aGrit * Swell(p5, p4) * 4 / (1 + p6 / 400) ^ 0.6
endin

; Something that sticks and slips, so many times a second, and shakes a body of the given pitch.
; Slow is a groan, fast a squeak.
opcode Creak, 0, iiiSSi
  iStart, iLength, iDb, SSwell, SRate, iBody xin
  schedule "CreakLayer", giLeadIn + iStart, iLength, iDb, Curve(SSwell), Curve(SRate), iBody
endop

instr CreakLayer
  kRate Follow p6
  kSlow = limit(30 / kRate, 0.03, 0.4)        ; slow slips are uneven, and peak higher
  kRate *= 1 + randomi:k(-1, 1, 45, 3) * kSlow
  aSlips gbuzz randomi:k(0.5, 1, 60, 3), kRate, int(9000 / kRate), 1, 0.995, giCosine
  aBody = resonz(aSlips, p7, p7 / 9, 1) + resonz(aSlips, p7 * 1.63, p7 / 7, 1) * 0.8
  aBody += resonz(aSlips, p7 * 2.71, p7 / 5, 1) * 0.55 + resonz(aSlips, p7 * 4.2, p7 / 3, 1) * 0.3
  Out balance2(aBody, poscil:a(0.7 - kSlow, 440), 6) * Swell(p5, p4)
endin

; A motor: so many firings a second, each a puff through an exhaust of the given pitch.
opcode Engine, 0, iiiSSi
  iStart, iLength, iDb, SSwell, SRate, iPipe xin
  schedule "EngineLayer", giLeadIn + iStart, iLength, iDb, Curve(SSwell), Curve(SRate), iPipe
endop

giPuff ftgen 0, 0, 1024, 5, 0.01, 40, 1, 984, 0.01

instr EngineLayer
  kRate = Follow(p6) * (1 + randomi:k(-0.04, 0.04, 17, 3))
  aPuffs = poscil:a(1, kRate, giPuff) * (1 + poscil:a(0.3, kRate / 2))
  kPipe = p7 * (kRate / 40) ^ 0.3
  aExhaust = resonz(aPuffs, kPipe, kPipe / 3, 1) * 9 + resonz(aPuffs, kPipe * 2.4, kPipe, 1) * 9
  aClatter = Band(kPipe * 5, 1) * aPuffs * 1.1
  Out butterhp(aExhaust + aClatter + aPuffs, 110) * Swell(p5, p4 - 5)
endin

; A throat: a pitch curve, then the two formants that make the vowels.
opcode Throat, 0, iiiSSSS
  iStart, iLength, iDb, SSwell, SPitch, SFirst, SSecond xin
  schedule "ThroatLayer", giLeadIn + iStart, iLength, iDb, Curve(SSwell), Curve(SPitch),
           Curve(SFirst), Curve(SSecond)
endop

instr ThroatLayer
  kPitch = Follow(p6) * (1 + randomi:k(-0.015, 0.015, 30, 3))
  aCords = gbuzz:a(1, kPitch, int(6000 / kPitch), 1, 0.9, giCosine) + random:a(-0.03, 0.03)
  aMouth = resonz(aCords, Follow(p7), 130, 1) + resonz(aCords, Follow(p8), 160, 1) * 0.9
  aMouth += resonz(aCords, 2900, 300, 1) * 0.5
  Out balance2(aMouth, poscil:a(0.8, 440)) * Swell(p5, p4)
endin

; So many bubbles or drops between two pitches. Each rises as it nears the surface.
opcode Bubbles, 0, iiiSiii
  iStart, iLength, iDb, SSwell, iCount, iLow, iHigh xin
  iSwell Curve SSwell
  iBubble = 0
  while iBubble < iCount do
    iWhere = (iBubble + random:i(0, 1)) / iCount
    iPitch = iLow * (iHigh / iLow) ^ random:i(0, 1)
    schedule "Bubble", giLeadIn + iStart + iWhere * iLength, 0.025 + 35 / iPitch,
             ampdb(iDb - random:i(0, 9)) * At(iSwell, iWhere), iPitch
    iBubble += 1
  od
endop

instr Bubble
  Out poscil:a(transeg:a(0, 0.002, 0, p4, p3 - 0.002, -4, 0), expon:a(p5, p3, p5 * 1.7))
endin
