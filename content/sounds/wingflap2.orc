; A flock lifts together: a flurry of quick wing beats, close then further off.
Effect 0.8, 0.14
Air 0, 0.1, -3, "0 1 0", "640 380", 2
Air 0.09, 0.1, -2, "0 1 0", "720 420", 2
Air 0.19, 0.1, -4, "0 1 0", "660 400", 2
Air 0.29, 0.1, -5, "0 1 0", "740 430", 2
Air 0.4, 0.12, -8, "0 1 0", "700 420", 2
Air 0.53, 0.12, -11, "0 1 0", "760 450", 2
Crackle 0, 0.7, -15, "1 .8 .6 .4 .2 0", 700, 4200
