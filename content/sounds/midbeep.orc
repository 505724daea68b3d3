; A gadget wakes up with one clear beep.
Effect 0.34, 0.08, -3
Tone 0, 0.025, -4, "1", "660", giHollow
Tone 0.02, 0.22, 0, "1 .9 .9 .9 .8 0", "988", giRound
Tone 0.02, 0.22, -15, "1 .6 0", "1981", giHollow
