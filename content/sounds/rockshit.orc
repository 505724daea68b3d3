; Two flints are struck together and spit sparks.
Effect 0.5, 0.16
Strike 0, -3, giStone, 1250, 0.06
Strike 0.14, 1, giStone, 1420, 0.08
Strike 0.14, -6, giShell, 520, 0.04
Air 0.15, 0.14, -12, "hit", "4200 6000", 2
Crackle 0.16, 0.27, -12, "1 .5 0", 130, 5000
