#include "episodes/common/words.h"

namespace chinup::ep4 {

// The park by the sweetshop is knee-deep in leaves, and the monkey's ball is lost in the big pile.
// The rake lies under an old plank: break the plank, take the rake and sweep the pile away in three
// strokes.
void leavesStage(Game& game) {
    stage(game, 4, 2).handler({drop("leafrake", "leafs").then(play).keeps()});

    game.clip("Plankall_1779")
        .frame(1, waitFor(Release))
        .frame(2, sound("crackingshort"))
        .frame(16, sound("fallin"))
        .frame(27, waitFor(Release, secondFace))
        .frame(28, stop, giveNextTick("leafrake"));

    // Each stroke takes a third of the pile. A rake dropped while a stroke is still going only sees
    // that one through; one dropped after the last lands on the final rest again, which has won once.
    game.clip("leafpil_1764")
        .frame(1, stop)
        .frames({2, 11, 21}, sound("brush"))
        .frames({10, 20}, stop)
        .frame(60, stop, once(win(3)))
        .frame(61, stepBack);
}

}  // namespace chinup::ep4
