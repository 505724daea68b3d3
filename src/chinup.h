#pragma once

#include "root/game.h"

namespace chinup {

/// Adds all the rules. Call it once, before Game::start().
void buildGame(Game& game);

}  // namespace chinup
