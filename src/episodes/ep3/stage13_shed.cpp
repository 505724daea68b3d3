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

    game.clip("snowall_3336").frame(1, waitFor(Release)).frame(2, sound("snowthump")).frame(20, stop);
    pickup(game, "rockpicup_3341", give("shedrock"));

    prop(game, "shed_3313", "rattle").frame(11, gotoAndStop(1)).frame(46, stop);
    // The glass-break clip rests whole on frame 1 until the rock sends it on.
    game.clip("windowbreak_3316").frame(1, stop).frame(2, sound("glassbreak")).frame(41, stop);
    game.clip("sawpickup_3328").frame(1, waitFor(Release)).frame(9, give("shedsaw"), stop);

    game.clip("treeg_3298")
        .frame(1, stop)
        .frame(2, sound("sawing"))
        .frame(137, sound("crackingshort"))
        .frame(195, sound("crash"), the("shed").gotoAndPlay("break"))
        .frame(199, sound("opendoor"))
        .frame(209, stop, win(14));
}

}  // namespace chinup::ep3
