; A toy helicopter spins its blades up and lifts off: a whirring chop that gathers speed and rises.
Effect 2.2, 0.1
Engine 0, 2.2, -10, "0 .6 1 1 .8 0", "6 9 14 18 18", 120
Air 0.2, 2, -18, "0 .5 1 1 0", "500 900 1400", 2, 16
Tone 0.4, 1.8, -20, "0 1 1 0", "220 330 440", giHollow, 6, 1
