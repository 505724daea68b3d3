; Ding-dong.
Effect 1.9, 0.2, -1
Strike 0, -15, giPlastic, 500, 0.03
Strike 0.01, 0, giChime, 784, 1.3
Strike 0.44, -16, giPlastic, 450, 0.03
Strike 0.45, 1, giChime, 622, 1.5
