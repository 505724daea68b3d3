; The ball ploughs into the pins and they clatter all over the pit.
Effect 1.5, 0.3, 1
Thud 0, -1, 105, 0.25
Strike 0, 2, giWood, 620, 0.14
Scatter 0.02, 0.35, 0, "1 .8", 28, giWood, 480, 1050, 0.13
Scatter 0.3, 0.7, -3, "1 .5 .2", 22, giShell, 520, 1000, 0.11
Bounce 0.8, -11, giWood, 760, 0.09, 0.14, 6
