; A tin robot comes to life: two bright beeps, the second a step higher.
Effect 0.5, 0.08, -3
Tone 0, 0.14, 0, "1 .9 .9 .8 0", "880", giHollow
Tone 0, 0.14, -14, "1 .6 0", "1760", giRound
Tone 0.2, 0.2, 0, "1 .9 .9 .8 0", "1175", giHollow
Tone 0.2, 0.2, -14, "1 .6 0", "2350", giRound
