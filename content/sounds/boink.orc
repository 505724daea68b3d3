; A spring lets go: a twang whose wobble climbs and dies away.
Effect 0.7, 0.08
Strike 0, -6, giShell, 330, 0.06
Tone 0, 0.62, 0, "1 .7 .45 .25 .1 0", "140 290 335 360 375 385", giRound, 17, 2.6
Throat 0, 0.55, -5, "1 .6 .35 .15 0", "95 150 165 172", "400 650 420 320 300", "700 1400 2300 1700 2400 1900 2400"
