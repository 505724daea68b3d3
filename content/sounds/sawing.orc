; A bow saw goes to and fro through a trunk: rasp on the push, a softer rasp on the pull.
Effect 4.2, 0.1
iStart = 0
while iStart < 4 do
  Air iStart, 0.36, 0, "0 1 1 .7 0", "2600 3200 2800", 2.5, 90
  Crackle iStart, 0.36, -6, "0 1 1 0", 260, 2400
  Air iStart + 0.42, 0.3, -6, "0 1 .8 0", "2200 2000", 2.5, 80
  Crackle iStart + 0.42, 0.3, -10, "0 1 0", 180, 1900
  iStart += 0.8
od
Creak 0, 4, -20, ".5 1 .5 1 .5 1 .5 1 .5 1 0", "40 60 40 60 40 60 40 60", 300
