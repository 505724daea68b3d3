#pragma once

namespace chinup {

class Game;

// Each episode has a namespace of its own, so that two stages of one kind (two galleries, two deserts)
// need not have different names.
namespace ep1 {
void addStages(Game& game);
}
namespace ep2 {
void addStages(Game& game);
}
namespace ep3 {
void addStages(Game& game);
}
namespace ep4 {
void addStages(Game& game);
}
namespace ep5 {
void addStages(Game& game);
}

}  // namespace chinup
