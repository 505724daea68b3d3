; The knocker strikes the church gate: a dull, flat clank of iron on old wood.
Effect 0.5, 0.15
Strike 0, 0, giSteel, 310, 0.12
Thud 0, -6, 90, 0.12
Strike 0.01, -12, giWood, 180, 0.08
