#include "episodes/common/words.h"

namespace chinup {

// A mouse cannot get home across the stream. Bark, a stick and a leaf make it a sailing boat.
void raftStage(Game& game) {
    stage(game, 2, 8)
        .clears({"barkdone", "stickdone"})
        .handler("TWKGameCodeBig12",
                 {drop("stick", "bark").when(isTrue("barkdone")).then(gotoAndPlay("stickin")).usesUp(),
                  drop("leaf", "bark").when(isTrue("stickdone")).then(gotoAndPlay("leafin")).usesUp()});

    game.clip("stickall_3846")
        .frame(1, waitFor(Release))
        .frame(2, sound("crackingshort"))
        .frame(30, stop, giveNextTick("stick"));

    game.clip("leaf2_3849")
        .frame(1, waitFor(Release))
        .frame(2, sound("bowstretch"))
        .frame(27, stop, give("leaf"));

    game.clip("barkall_3851")
        .frame(1, waitFor(Release))
        .frame(2, sound("crackingshort"))
        .frame(36, sound("watersplash"))
        .frame(63, stop, set("barkdone"))
        .frames({64, 76}, sound("crush"))
        .frame(75, stop, set("stickdone"))
        .frame(90, waitFor(Release, secondFace))
        .frame(91, sound("watersplash"), win("twk02save8", 4))
        .frame(396, stop);
}

}  // namespace chinup
