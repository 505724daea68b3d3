; The boot's catch clicks free and the lid springs up on its gas struts, with a soft sigh and a bump at the top.
Effect 0.8, 0.12
Strike 0, -4, giSteel, 1300, 0.03
Strike 0.02, -6, giPlastic, 680, 0.05
Air 0.06, 0.5, -12, "0 1 .8 .4 0", "900 1400 1100", 3
Creak 0.08, 0.42, -14, "0 .6 1 .4 0", "60 120 160", 520
Thud 0.5, -6, 140, 0.16
Strike 0.52, -10, giTin, 260, 0.12
