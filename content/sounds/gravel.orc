; Four steps along a gravel path.
Effect 1.25, 0.06, -3
iStep = 0
while iStep < 4 do
  iStart = iStep * 0.3
  Thud iStart, -11, 115, 0.08
  Crackle iStart, 0.25, 0, ".9 .5 1 .3 0", 800, 1700 + iStep % 2 * 600
  Scatter iStart, 0.2, -9, "1 .4", 6, giStone, 1100, 2800, 0.02
  iStep += 1
od
