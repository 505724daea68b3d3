; A big old bell wakes up and tolls once: a deep bong, its hum underneath and a bright ring over it.
Effect 1.6, 0.35
Strike 0, 0, giChime, 196, 1.5
Strike 0, -6, giChime, 392, 1.2
Strike 0.01, -14, giChime, 588, 0.9
Strike 0, -18, giSteel, 1180, 0.4
Thud 0, -10, 80, 0.3
