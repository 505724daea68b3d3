; A fairground air rifle: a snap, a corky puff and the twang of its spring.
Effect 0.42, 0.2
Air 0, 0.05, 3, "hit", "2800 1800", 0.7
Air 0, 0.24, 0, "hit", "1500 600 350", 1
Thud 0, -1, 150, 0.14
Strike 0, -3, giShell, 480, 0.07
Tone 0.02, 0.2, -16, "hit", "900 640", giReedy, 45, 1
