; The circus cannon goes off: one fat, round boom and a puff of smoke.
Effect 1.3, 0.3, 1
Air 0, 0.06, 1, "hit", "2200 1200", 0.7
Thud 0, 3, 82, 0.7
Air 0, 1, 2, "hit", "900 380 220 160", 0.8, 30
Strike 0, -5, giShell, 210, 0.3
Air 0.06, 0.8, -20, "0 1 .4 0", "2600 1200", 1
