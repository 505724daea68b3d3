#include "episodes/common/words.h"

namespace chinup::ep1 {

// The painting on the easel is cut in four. Turn each piece until the picture is whole.
void jigsawStage(Game& game) {
    const Names upright = numbered("p##", 1, 4);
    stage(game, 1, 9)
        .clears(upright)
        .watchOnce("TWKjigsaw", isTrue(upright), win(10), clear("p01"), the("painting").gotoAndStop(2));

    lockPieces(game, steppingLock(4, "squeak"),
               {{"p01all_4348", "p01", 4},
                {"p02all_4351", "p02", 4},
                {"p03all_4353", "p03", 3},
                {"p04all_4355", "p04", 2}});
}

}  // namespace chinup::ep1
