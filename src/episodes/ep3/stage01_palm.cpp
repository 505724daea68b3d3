#include "episodes/common/words.h"

namespace chinup::ep3 {

// The village's glass hothouse keeps a palm through the winter, and a ripe banana hangs in its crown,
// far out of reach. A long stick lies in the warm pool: fish it out and knock the crown with it.
void palmStage(Game& game) {
    stage(game, 3, 1).handler({drop("longstick", "palmtree").then(gotoAndPlay("off")).usesUp()});

    game.clip("stickinwatter_2801")
        .frame(1, waitFor(Release))
        .frame(2, sound("fallin"))
        .frame(25, stop, give("longstick"));

    // A shake only rustles the fronds, and the palm is ready to be shaken again.
    prop(game, "palmleavesall_2786", "branchrustle")
        .frame(32, gotoAndStop(1))
        .frame(42, sound("bushes"))
        .frame(62, sound("fallin"))
        .frame(85, stop, win(2));

    // The fern by the door sheds its frost once.
    prop(game, "bushesmonkey3_2796", "branchrustle").frame(38, stop);
}

}  // namespace chinup::ep3
