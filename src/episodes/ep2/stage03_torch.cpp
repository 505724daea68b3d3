#include "episodes/common/words.h"

namespace chinup::ep2 {

// Soak the cloth in oil, wrap it round the torch and strike the flints over it.
void torchStage(Game& game) {
    stage(game, 2, 3)
        .clears("ragdone")
        .handler({drop("cloth", "oilstain").turnsInto("clothoily"),
                  drop("clothoily", "torchstick").then(gotoAndStop(2)).usesUp(),
                  drop("rocks", "torchstick").when(isTrue("ragdone")).then(gotoAndStop(3)).usesUp()})
        .subFrame("t2stage03done")
        .does(win(19));

    pickup(game, "clothpickup_3653", give("cloth"));
    pickup(game, "rocksall_3654", give("rocks"));
    game.clip("oilbutton_3655").frame(1, waitFor(Release));

    game.clip("torchall_3647")
        .frames(span(1, 4), stop)
        .frame(2, sound("crush"), set("ragdone"))
        .frame(4, sound("fireburning"), root().gotoAndStop("t2stage03done"));

    game.clip("rockshit_3650").frame(25, sound("rockshit")).frame(32, parent().play()).frame(51, stop);
}

}  // namespace chinup::ep2
