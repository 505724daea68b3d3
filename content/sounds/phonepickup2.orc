; The handset clatters on its cradle and a bell gives a faint ting.
Effect 0.55, 0.1, -2
Strike 0, -2, giPlastic, 520, 0.06
Strike 0.06, 0, giShell, 390, 0.08
Strike 0.13, -6, giPlastic, 1150, 0.03
Strike 0.07, -16, giGlass, 1480, 0.45
