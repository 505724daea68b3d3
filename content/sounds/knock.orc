; A knock on a hollow thing, which rocks once.
Effect 0.36, 0.14
Strike 0, 0, giWood, 340, 0.13
Strike 0, -5, giShell, 610, 0.1
Thud 0, -8, 140, 0.1
Strike 0.12, -11, giWood, 365, 0.09
