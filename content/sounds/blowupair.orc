; One long push on a pump: air wheezes through the hose with a squeak of the plunger.
Effect 0.8, 0.08
Air 0, 0.55, -2, "0 1 .9 .6 0", "700 1400 1800 1200", 2.5
Creak 0, 0.4, -16, "0 1 0", "60 90 50", 900
Thud 0.55, -10, 140, 0.06
