; A winch is wound quickly: its pawl clicks over the teeth of the ratchet faster and faster, and the drum rumbles.
Effect 2.3, 0.12
Ratchet 0, 2.2, -4, "0 1 1 1 1 .8 0", 48, giWood, "520 560 620 680", 0.03
Ratchet 0.02, 2.2, -12, "0 1 1 1 .8 0", 48, giSteel, "1400 1500", 0.02
Creak 0, 2.2, -12, "0 .8 1 1 .6 0", "12 18 24 30", 180
Thud 0, -10, 80, 0.2
