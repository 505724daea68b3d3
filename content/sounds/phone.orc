; The clapper of an old telephone trills between its two bells.
Effect 0.95, 0.12, -2
Ratchet 0, 0.45, 0, ".8 1 1", 9, giGlass, "1175", 0.45
Ratchet 0.025, 0.45, -1, ".8 1 1", 9, giGlass, "1480", 0.45
Ratchet 0, 0.45, -12, "1", 18, giPlastic, "600", 0.02
