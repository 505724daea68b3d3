#include "episodes/common/words.h"

namespace chinup::ep2 {

// A mouse cannot get home across the stream. Bark, a stick and a leaf make it a sailing boat.
void raftStage(Game& game) {
    stage(game, 2, 8)
        .clears({"barkdone", "stickdone"})
        .handler({drop("stick", "bark").when(isTrue("barkdone")).then(gotoAndPlay("stickin")).usesUp(),
                  drop("leaf", "bark").when(isTrue("stickdone")).then(gotoAndPlay("leafin")).usesUp()});

    prop(game, "stickall_3846", "crackingshort").frame(30, stop, giveNextTick("stick"));

    prop(game, "leaf2_3849", "bowstretch").frame(27, stop, give("leaf"));

    prop(game, "barkall_3851", "crackingshort")
        .frame(36, sound("watersplash"))
        .frame(63, stop, set("barkdone"))
        .frames({64, 76}, sound("crush"))
        .frame(75, stop, set("stickdone"))
        .frame(90, waitFor(Release, secondFace))
        .frame(91, sound("watersplash"), win(4))
        .frame(396, stop);
}

}  // namespace chinup::ep2
