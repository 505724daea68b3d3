; A small, delighted crowd claps, and somebody whistles.
Effect 2.9, 0.3
iSwell Curve ".6 1 1 .9 .7 .35 .05"
iPerson = 0
while iPerson < 30 do
  iHands random 800, 2300
  iPace random 0.17, 0.27
  iClap random 0, 0.25
  while iClap < 2.55 do
    schedule "Clap", giLeadIn + iClap, 0.06, At(iSwell, iClap / 2.55) * random:i(0.4, 1), iHands
    iClap += iPace * random:i(0.9, 1.1)
  od
  iPerson += 1
od
Tone 0.45, 0.22, -12, "0 1 1 0", "1500 2300 2500", giSine
Tone 0.72, 0.42, -12, "0 1 1 .6 0", "1600 2500 2300 1500", giSine

instr Clap
  Out (Band(p5, 2.5) + Band(3500, 1) * 0.35) * transeg:a(0, 0.0006, 0, p4, p3 - 0.001, -7, 0)
endin
