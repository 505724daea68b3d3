#pragma once

#include "playtest/session.h"

namespace chinup {

/// Plays like a small child for so many frames: moves, presses, taps and drags at random, but keeps
/// off the controls that leave the screen. The same seed gives the same run on every machine.
void fidget(Session& session, unsigned seed, int frames);

}  // namespace chinup
