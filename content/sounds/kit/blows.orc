; Things that are hit. A material is the noise of the contact (loudness, frequency against the
; pitch), then its modes, each as frequency against the pitch, loudness and share of the ring.

giWood ftgen 0, 0, -17, -2, 0.9, 3.2,  1, 1, 1,  1.58, 0.7, 0.8,  2.42, 0.6, 0.6,  3.71, 0.4, 0.4,  5.3, 0.25, 0.3
giShell ftgen 0, 0, -11, -2, 0.5, 3,  1, 1.3, 1,  2.13, 0.35, 0.5,  3.9, 0.2, 0.3
giPlastic ftgen 0, 0, -11, -2, 1, 2.2,  1, 1, 1,  1.77, 0.7, 0.7,  2.9, 0.5, 0.5
giStone ftgen 0, 0, -14, -2, 1.7, 1.5,  1, 0.7, 1,  1.37, 0.7, 0.8,  1.93, 0.6, 0.7,  2.6, 0.4, 0.5
giTin ftgen 0, 0, -26, -2, 0.9, 5,  1, 0.6, 1,  1.43, 0.6, 0.8,  2.07, 0.6, 0.9,  2.66, 0.5, 0.6,
                           3.49, 0.45, 0.7,  4.58, 0.4, 0.5,  6.21, 0.3, 0.4,  8.3, 0.2, 0.3
giSteel ftgen 0, 0, -14, -2, 0.6, 2,  1, 1, 1,  1.72, 0.7, 0.9,  2.33, 0.55, 0.7,  3.87, 0.3, 0.5
giGlass ftgen 0, 0, -11, -2, 0.35, 1.8,  1, 1, 1,  2.32, 0.55, 0.6,  4.25, 0.3, 0.35
giChime ftgen 0, 0, -17, -2, 0.06, 3,  1, 1, 1,  1.003, 0.3, 0.9,  2, 0.22, 0.6,  2.76, 0.25, 0.35,  5.4, 0.1, 0.15

instr Mode
  Out poscil:a(transeg:a(0, 0.0005, 0, p4, p3 - 0.0005, -4.5, 0), p5)
endin

instr Contact
  Out Band(p5, 0.9) * transeg:a(0, 0.0004, 0, p4, p3 - 0.0004, -5, 0)
endin

; One blow, ringing for so many seconds.
opcode Strike, 0, iiiii
  iStart, iDb, iMaterial, iPitch, iRing xin
  iStart += giLeadIn
  iLoud = ampdb(iDb) * 0.6
  schedule "Contact", iStart, limit(iRing * 0.45, 0.008, 0.05), iLoud * table:i(0, iMaterial),
           min(iPitch * table:i(1, iMaterial), 7000)
  iAt = 2
  while iAt < ftlen(iMaterial) do
    iMode = iPitch * table:i(iAt, iMaterial)
    if iMode < 13000 then
      schedule "Mode", iStart, max(iRing * table:i(iAt + 2, iMaterial), 0.004),
               iLoud * table:i(iAt + 1, iMaterial), iMode
    endif
    iAt += 3
  od
endop

; Weight: the dull push under a heavy blow.
opcode Thud, 0, iiii
  iStart, iDb, iPitch, iLength xin
  Tone iStart, iLength, iDb, "hit", sprintf("%f %f %f %f", iPitch * 1.9, iPitch, iPitch * 0.8, iPitch * 0.7), giRound
  Air iStart, iLength * 0.7, iDb - 5, "hit", sprintf("%f %f", iPitch * 5, iPitch * 2), 0.9
endop

; A thing dropped: blows that come sooner and softer each time.
opcode Bounce, 0, iiiiiii
  iStart, iDb, iMaterial, iPitch, iRing, iGap, iCount xin
  while iCount > 0 do
    Strike iStart, iDb, iMaterial, iPitch * random:i(0.97, 1.03), iRing
    iStart += iGap
    iGap *= 0.72
    iDb -= 3
    iCount -= 1
  od
endop

; So many things of all sizes between two pitches, tumbling together.
opcode Scatter, 0, iiiSiiiii
  iStart, iLength, iDb, SSwell, iCount, iMaterial, iLow, iHigh, iRing xin
  iSwell Curve SSwell
  iPiece = 0
  while iPiece < iCount do
    iWhere = abs(iPiece + random:i(-1.5, 2.5)) / (iCount + 1.5)
    Strike iStart + iWhere * iLength, iDb + dbamp(At(iSwell, iWhere) + 0.001) - random:i(0, 8),
           iMaterial, iLow * (iHigh / iLow) ^ random:i(0, 1), iRing * random:i(0.6, 1.2)
    iPiece += 1
  od
endop

; Evenly spaced blows along a pitch curve: a pawl, a cog, the clapper of a bell.
opcode Ratchet, 0, iiiSiiSi
  iStart, iLength, iDb, SSwell, iCount, iMaterial, SPitch, iRing xin
  iSwell Curve SSwell
  iPitch Curve SPitch
  iTooth = 0
  while iTooth < iCount do
    iWhere = iTooth / iCount
    Strike iStart + iWhere * iLength, iDb + dbamp(At(iSwell, iWhere) + 0.001) - random:i(0, 3),
           iMaterial, At(iPitch, iWhere), iRing
    iTooth += 1
  od
endop
