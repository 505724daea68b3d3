#pragma once

#include "root/steps.h"

namespace chinup {

/// A stage's banner, and that of an episode's last stage. Frame 2 shows them.
inline Target banner() { return the("celebration"); }
inline Target finalBanner() { return the("celebrationfinal"); }

void addBanners(Game& game);

}  // namespace chinup
