; A seal in a sulk: a low, sorry moan that sags in pitch, with a wet snuffle at the end.
Effect 1.2, 0.12
Throat 0, 0.9, 0, "0 1 .9 .6 0", "330 300 250 200 170", "500 460 420 380", "1100 1000 900 850"
Tone 0, 0.9, -18, "0 1 .6 0", "660 600 500 340", giRound, 5, 0.3
Air 0.92, 0.22, -12, "hit", "1800 1200", 2.5
