#include "episodes/common/words.h"

namespace chinup::ep5 {

// A painter in the temple gallery has left the monkey's portrait half done, and will not let anyone
// near his bag. Knock his other painting off the wall: while he turns his back to hang it again, pull
// the bag away. Finding it gone he stalks off and leaves his brush; dip it in his paint pot and finish
// the portrait yourself.
void painterStage(Game& game) {
    stage(game, 5, 4)
        .clears({"baggone", "paintingdown"})
        .handler({
            drop("artistbrushdipped", "painting").then(child("painting").play()).usesUp(),
            drop("artistbrush", "painter").then(sound("splat")).turnsInto("artistbrushdipped"),
        });

    game.clip("artistall_1025")
        .frames(span(1, 4), stop)
        .frame(1, the("bag").gotoAndStop(1), when(isTrue("paintingdown"), gotoAndStop(3)));
    // He turns to see who is at his bag, and goes back to work.
    game.clip("artisthuh_1036").frame(2, sound("huh")).frame(36, stop, parent().gotoAndStop(1));
    // He walks over, lifts the fallen painting back onto its nail and walks back; if his bag has gone
    // meanwhile, he leaves.
    game.clip("artistpickup_1039")
        .frames({2, 78}, sound("boink"))
        .frame(39, the("painting").play())
        .frame(90, stop, either(isTrue("baggone"), parent().gotoAndStop(4), parent().gotoAndStop(1)));
    game.clip("artistleave_1040")
        .frame(2, sound("huh"))
        .frame(10, sound("footstepsoft"))
        .frame(11, sound("fallin"))
        .frame(63, stop);
    pickup(game, "paintbrushpickup_1043", giveNextTick("artistbrush"));

    // The bag: under his eye it stays put and he turns round; with his back turned it is pulled away.
    game.clip("bagall_1010")
        .frame(1, waitFor(Release), clear("baggone"))
        .frame(2, either(isTrue("paintingdown"), gotoAndPlay("out"),
                         steps(the("painter").gotoAndStop(2), gotoAndStop(1))))
        .frame(21, stop)
        .frame(27, set("baggone"))
        .frame(45, stop);

    // Once the bag has gone the painter is leaving, and the painting stays where it hangs.
    game.clip("paintingall_1013")
        .frame(1, stop, arm(Release, firstFace, when(isFalse("baggone"), play)), clear("paintingdown"))
        .frame(2, set("paintingdown"), the("painter").gotoAndStop(3), sound("knock"))
        .frame(6, sound("fallin"))
        .frame(24, stop)
        .frame(44, gotoAndStop(1));
    game.clip("painting_1014").frame(1, stop).frame(2, sound("brush")).frame(37, stop, win(4));
}

}  // namespace chinup::ep5
