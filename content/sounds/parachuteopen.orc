; A little parachute catches the air: a snap of cloth and a flutter that slows.
Effect 0.8, 0.15
Air 0, 0.06, 0, "hit", "2600 1500", 1.2
Thud 0, -6, 160, 0.08
Air 0.04, 0.7, -6, "1 .7 .4 0", "900 600 400", 1.4, 22
