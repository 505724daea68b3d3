; A balloon bursts and its rag flaps away.
Effect 0.55, 0.22
Air 0, 0.11, 5, "hit", "2200 1300", 0.6
Thud 0, 0, 210, 0.09
Creak 0.06, 0.3, -19, "1 .8 .4 0", "95 60 32", 620
