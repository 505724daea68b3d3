; A ship blows up on the arcade screen, in coarse, falling steps of noise.
Effect 0.8, 0.12
Thud 0, -2, 105, 0.3
Tone 0, 0.4, -9, "1 .5 0", "620 240 90", giHollow, 28, 5
schedule "CoarseNoise", giLeadIn, 0.7

instr CoarseNoise
  kStep = int(line:k(0, p3, 9))
  aNoise randomh -1, 1, 5200 * 0.72 ^ kStep
  Out butterlp(aNoise, 6000) * transeg:a(0, 0.002, 0, 1.5, p3 - 0.002, -2.5, 0)
endin
