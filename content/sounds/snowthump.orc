; A load of snow lands with a muffled crump, and the powder settles.
Effect 0.85, 0.06
Thud 0, 0, 92, 0.32
Air 0, 0.3, -2, "hit", "750 350", 1
Crackle 0, 0.22, -6, "1 .7 0", 1100, 1100
Air 0.06, 0.7, -19, "0 1 .5 .2 0", "3400 2200", 1, 30
Thud 0.26, -11, 125, 0.14
