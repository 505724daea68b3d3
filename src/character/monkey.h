#pragma once

#include "root/steps.h"

namespace chinup {

/// Moods 2 to 21 are the happy ones.
inline constexpr int sadMood = 1;

inline Target monkey() { return the("mastermonkey"); }
inline Target monkeyMood() { return monkey()["sadmonkey"]; }
inline Step mood(int frame) { return monkeyMood().gotoAndStop(frame); }

/// In the order of `mastermonkey`'s frames.
Names lookFlags();
Names hatFlags();

/// The monkey and its hat, and the two screens on which they are chosen.
void addMonkey(Game& game);

}  // namespace chinup
