; Soft shoes pad away over the stone floor, quieter with each step.
Effect 1.3, 0.12
Thud 0, -2, 110, 0.07
Air 0, 0.06, -14, "hit", "1400", 1.5
Thud 0.3, -5, 105, 0.07
Air 0.3, 0.06, -17, "hit", "1350", 1.5
Thud 0.6, -9, 110, 0.07
Air 0.6, 0.06, -21, "hit", "1400", 1.5
Thud 0.9, -13, 105, 0.07
Air 0.9, 0.06, -25, "hit", "1350", 1.5
