#include "episodes/common/words.h"

namespace chinup::ep2 {

// Fell the pine across the gorge, then send the sleigh over it to the snowman.
void sleighStage(Game& game) {
    stage(game, 2, 2).clears("treedown");

    game.clip("tree_3640")
        .frame(1, waitFor(Release))
        .frame(2, set("treedown"), sound("branchrustle"))
        .frame(14, stop);

    prop(game, "sleight_3642", "fallin")
        // At the brink: over the bridge if there is one, and otherwise into the far wall.
        .frame(30, when(isTrue("treedown"), gotoAndPlay("done")))
        .frame(33, sound("crash"))
        .frame(95, gotoAndStop(1))
        .frame(152, the("snowman").play())
        .frame(178, stop);

    game.clip("snowman_3630").frames({1, 80}, stop).frame(2, sound("snowthump")).frame(34, win(18));
}

}  // namespace chinup::ep2
