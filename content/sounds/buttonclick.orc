; A little metal toggle on a panel flicks over: a bright snap of its lever, the tick of the spring
; inside, and a small knock of the plate it is set in.
Effect 0.22, 0.05
Strike 0, -3, giSteel, 2600, 0.025
Strike 0.003, -8, giTin, 1250, 0.04
Creak 0.002, 0.02, -22, "0 1 0", "1800 2600", 3400
Strike 0.045, -15, giSteel, 3900, 0.015
