; The far end rings, as heard in the earpiece: brr-brr.
Effect 1.2, 0.02, -4
iStart = 0
while iStart < 1 do
  Tone iStart, 0.42, 0, ".8 1 1 1 1 1 .7", "415", giRound
  Tone iStart, 0.42, -1, ".8 1 1 1 1 1 .7", "440", giRound
  iStart += 0.62
od
Crackle 0, 1.15, -22, "1 1 0", 25, 1800
