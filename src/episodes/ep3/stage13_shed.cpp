#include "episodes/common/words.h"

namespace chinup::ep3 {

// Knock the snow off the rock, break the shed's window with it, and saw the old tree down onto the
// shed with the saw from inside.
void shedStage(Game& game) {
    stage(game, 3, 13)
        .handler({
            drop("shedrock", "shed").then(child("windowg").gotoAndPlay(2)).usesUp(),
            drop("shedsaw", "tree").then(gotoAndPlay("saw")).usesUp(),
        });

    prop(game, "snowall_3336", "snowthump").frame(20, stop);
    pickup(game, "rockpicup_3341", give("shedrock"));

    prop(game, "shed_3313", "rattle").frame(11, gotoAndStop(1)).frame(46, stop);
    // The window is the glass-break clip itself, whole on frame 1 until the rock sends it on.
    idleProp(game, "windowbreak_3316", "glassbreak").frame(41, stop);
    game.clip("sawpickup_3328").frame(1, waitFor(Release)).frame(9, give("shedsaw"), stop);

    idleProp(game, "treeg_3298", "sawing")
        .frame(137, sound("crackingshort"))
        .frame(195, sound("crash"), the("shed").gotoAndPlay("break"))
        .frame(199, sound("opendoor"))
        .frame(209, stop, win(14));
}

}  // namespace chinup::ep3
