; A big gong opens the egg hunt. Its upper partials bloom after the blow.
Effect 3.4, 0.3
Thud 0, -6, 100, 0.2
Strike 0, -1, giChime, 131, 3.3
Strike 0, -3, giTin, 196, 3.2
Strike 0, -8, giTin, 198.5, 3
iPartial = 0
while iPartial < 48 do
  iPitch = 420 * 11 ^ random:i(0, 1)
  schedule "Bloom", giLeadIn, random:i(2, 3.2), 0.15 * sqrt(420 / iPitch), iPitch
  iPartial += 1
od

instr Bloom
  iRise = 0.1 + p5 / 7000
  Out poscil:a(transeg:a(0, iRise, 0, p4, p3 - iRise, -3, 0), line:k(p5 * 1.006, p3, p5))
endin
