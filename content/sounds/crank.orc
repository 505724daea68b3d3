; A wrench cranks a stiff nut round: the jaw bites, the nut squeals a little as it gives, the ratchet
; clicks over and the nut seats with a clunk.
Effect 0.5, 0.1, -2
Strike 0, -6, giSteel, 1500, 0.04
Creak 0.03, 0.3, -13, "0 1 .7 0", "140 90 60", 900
Ratchet 0.05, 0.3, -4, ".8 1 .7", 5, giSteel, "900 760", 0.03
Strike 0.38, -2, giSteel, 620, 0.1
Thud 0.38, -8, 150, 0.08
