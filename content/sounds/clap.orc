; Two wet flippers slap together: a smack with a splash of spray.
Effect 0.3, 0.1
Air 0, 0.05, 0, "hit", "2200", 0.8
Strike 0, -4, giShell, 520, 0.02
Thud 0, -8, 160, 0.04
Crackle 0.01, 0.12, -16, "1 .4 0", 200, 4200
