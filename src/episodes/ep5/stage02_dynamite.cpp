#include "episodes/common/words.h"

namespace chinup::ep5 {

// A rockfall has shut the temple's side door, and the monkey's way in with it. The crate the builders
// left is nailed shut; prise it open with the crowbar, light the dynamite inside at the wall torch and
// set it down at the rocks. The jar of lollies on the ledge is only a jar of lollies.
void dynamiteStage(Game& game) {
    stage(game, 5, 2)
        .handler({
            drop("cratecrowbar", "crate").then(gotoAndPlay("open")).usesUp(),
            drop("dynamite", "torch").leavesOn(SlotFrame::usedUp).then(give("dynamitelit")),
            drop("dynamitelit", "rocks").then(gotoAndStop(2)).usesUp(),
        });

    pickup(game, "crowbarpickup_946", giveNextTick("cratecrowbar"));

    // Without the crowbar the crate only rocks on its nails.
    prop(game, "cratecopy3_947", "cratethumble")
        .frame(15, gotoAndStop(1))
        .frame(20, sound("crate"))
        .frame(58, stop, arm(Release, secondFace, give("dynamite"), play))
        .frame(59, stop);

    game.clip("rocksblocking_924")
        .frame(1, stop)
        .frame(2, stop, sound("splat"))
        .frame(3, sound("rockscrumble"))
        .frame(47, stop, win(11));
    // The dynamite set down at the rocks: a long fuse fizzes down to it, then the blast.
    game.clip("dynamitelitGO_933")
        .frame(2, sound("fuse"))
        .frame(116, sound("explosion"), sound("explosiondeep"), parent().play())
        .frame(164, stop);

    prop(game, "jarall_958", "screw").frame(15, sound("fallin")).frame(35, stop);
    game.clip("lollyjarbreak_965").frame(2, sound("glassbreak")).frame(22, stop);
}

}  // namespace chinup::ep5
