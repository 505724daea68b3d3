; A big soft menu button, squeezed: a click and two rising blips.
Effect 0.36, 0.12, -1
Strike 0, -4, giPlastic, 750, 0.04
Tone 0, 0.14, 0, "hit", "300 523 523 523 523", giRound
Tone 0.08, 0.22, -1, "hit", "600 784 784 784 784 784 784", giRound
