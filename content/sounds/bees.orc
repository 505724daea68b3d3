; A fly wakes and buzzes round the room: a reedy hum that wavers as it comes near and goes off.
Effect 1.6, 0.1, -2
Tone 0, 1.55, -4, "0 1 .7 1 .6 .9 0", "196 214 188 226 204", giReedy, 28, 0.4
Tone 0, 1.55, -12, "0 .8 1 .7 .9 0", "392 428 376 452 408", giReedy, 31, 0.5
Air 0, 1.55, -16, "0 1 .6 1 0", "1300 1700 1200", 4, 9
