; The old witch shrugs: "Hmm-mm? Mm-mm", a wobbly, puzzled hum.
Effect 1, 0.1
Throat 0, 0.35, -2, "0 1 .8 0", "260 300 280", "500 560 520", "1100 1200 1150"
Throat 0.45, 0.45, 0, "0 1 .9 .6 0", "300 250 220 200", "520 480 450", "1150 1050 1000"
