; The studio: the mixing desk, the room, and the curves that steer every layer.

sr = 44100
ksmps = 16
nchnls = 2
0dbfs = 1
seed 7

giLeadIn = 0.004        ; silence for the finishing fade to work on, so it blunts no attack
gaLeft init 0
gaRight init 0

; Adds a signal to the mix. Pan runs from -1 to 1.
opcode Out, 0, ao
  aSignal, iPan xin
  gaLeft += aSignal * sqrt(1 - iPan)
  gaRight += aSignal * sqrt(1 + iPan)
endop

instr Desk
  iRoom = p4
  iFeedback = p5
  aWetLeft, aWetRight reverbsc gaLeft, gaRight, iFeedback, 6500
  ; The nearest walls answer first; without them a click is followed by a gap and then an echo.
  aNear = butterlp(gaLeft + gaRight, 4500) * 0.3
  aWetLeft += multitap(aNear, 0.0113, 0.8, 0.0197, -0.6, 0.0311, 0.5, 0.0419, -0.35)
  aWetRight += multitap(aNear, 0.0149, -0.8, 0.0241, 0.6, 0.0367, -0.45, 0.0473, 0.3)
  iHeadroom = ampdb(-26)
  outs (gaLeft + butterhp(aWetLeft, 180) * iRoom) * iHeadroom,
       (gaRight + butterhp(aWetRight, 180) * iRoom) * iHeadroom
  clear gaLeft, gaRight
endin

; Starts the recording, and tells the finishing script what to make of it.
opcode Record, 0, iiiii
  iSeconds, iRoom, iFeedback, iTrim, iChannels xin
  schedule "Desk", 0, iSeconds, iRoom, iFeedback
  event_i "e", 0, iSeconds
  prints "finish: %d %f\n", iChannels, iTrim
endop

; The first line of an effect: its length, how much room is heard (0 to 1), and its
; loudness in dB against the rest of the set.
opcode Effect, 0, iio
  iSeconds, iRoom, iTrim xin
  Record iSeconds, iRoom, 0.4 + iRoom * 0.7, iTrim, 1
endop

opcode Fail, 0, S
  SWhy xin
  prints "error: %s\n", SWhy
  exitnow 1
endop

; The text before the first separator, and the text after it.
opcode Split, SS, SS
  SText, SSeparator xin
  iAt strindex SText, SSeparator
  SHead strcpy SText
  STail strcpy ""
  if iAt >= 0 then
    SHead strsub SText, 0, iAt
    STail strsub SText, iAt + 1, strlen(SText)
  endif
  xout SHead, STail
endop

; A curve is a text of values spread evenly over a layer's length, such as "0 1 .3 0".
; This makes a table of it, with the last value twice for the interpolation's sake.
opcode Curve, i, S
  SRest xin
  if strcmp(SRest, "hit") == 0 then
    iTable ftgen 0, 0, -130, -5, 1, 130, 0.002
  else
    iValues[] init 64
    iCount = 0
    while strlen(SRest) > 0 do
      SValue, SRest Split SRest, " "
      iValues[iCount] = strtod(SValue)
      iCount += 1
    od
    iTable ftgen 0, 0, -(max(iCount, 2) + 1), -2, 0
    iAt = 0
    while iAt < ftlen(iTable) do
      tablew iValues[min(iAt, iCount - 1)], iAt, iTable
      iAt += 1
    od
  endif
  xout iTable
endop

; A curve's value at a point between 0 and 1.
opcode At, i, ii
  iCurve, iWhere xin
  xout tablei:i(iWhere * (ftlen(iCurve) - 2), iCurve)
endop

; A curve followed over the length of the note.
opcode Follow, k, i
  iCurve xin
  xout tablei:k(linseg:k(0, p3, ftlen(iCurve) - 2), iCurve)
endop

; The same for loudness, with the edges rounded so that no layer clicks.
opcode Swell, a, ii
  iCurve, iDb xin
  aShape tablei linseg:a(0, p3, ftlen(iCurve) - 2), iCurve
  xout aShape * linen:a(ampdb(iDb), 0.001, p3, min(0.012, p3 / 3))
endop

; A band of noise that is as loud wherever it lies and however narrow it is.
opcode Band, a, kk
  kCentre, kQ xin
  kWidth = min(kCentre / kQ, 9000)
  aBand butterbp random:a(-1, 1), kCentre, kWidth
  aBand butterlp aBand, min(kCentre * 2.5, 13000)
  xout aBand * sqrt(sr / 2 / kWidth)
endop
