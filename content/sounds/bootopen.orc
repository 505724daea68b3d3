; A tin toolbox opens: two catches snap up, its lid creaks back on a stiff hinge and bangs to rest.
Effect 0.75, 0.12, -2
Strike 0, -3, giTin, 1350, 0.05
Strike 0.07, -4, giTin, 1250, 0.05
Creak 0.16, 0.36, -11, "0 1 .8 .2", "220 300 180", 700
Air 0.16, 0.34, -20, "0 1 0", "1800 2600", 2, 60
Strike 0.54, 0, giTin, 300, 0.22
Thud 0.54, -7, 130, 0.12
