; Air hisses into a tyre, whose rubber squeaks as it fills.
Effect 1, 0.06, -3
Strike 0, -3, giPlastic, 1300, 0.03
Air 0.01, 0.88, 0, ".8 1 .9 .9 .9 .8 0", "2600 3400 4600", 2
Air 0.01, 0.88, -3, "0 .8 1 1 0", "420 700 1150", 16
Creak 0.45, 0.43, -4, "0 .6 1 0", "170 280 460", 850
Tone 0.85, 0.09, -4, "hit", "380 640", giRound
