#include "episodes/common/words.h"

namespace chinup::ep5 {

// The monkey's hen pecks at a heap of grain on the riverbank below the temple, and each time she comes
// down from the old wall to eat, the crocodile rises from the river and snaps at her. She gets away, but
// the crocodile only learns to snap harder. Stand the loose palm branch upright in the grain, and the
// next bite jams the crocodile's jaws wide open on it: it cannot snap at anyone any more.
void crocodileStage(Game& game) {
    stage(game, 5, 1)
        .clears("branchin")
        .handler({drop("crocbranch", "grain").then(child("branch").play()).usesUp()});

    // The branch hangs by a thread from the palm's crown; a tug breaks it off.
    prop(game, "branchpalmall_878", "branch").frame(24, stop, giveNextTick("crocbranch"));

    game.clip("branchingrain_877")
        .frame(1, stop, clear("branchin"))
        .frame(2, set("branchin"))
        .frame(4, sound("splat"))
        .frame(9, stop);

    // The hen hops down from the wall to the grain and pecks there until the crocodile comes; then she
    // squawks and flutters back up to the wall. Her pecking hops her on a frame and straight back, and
    // a crouch before she flies ends the squawk.
    game.clip("chickenall_853")
        .frame(1, waitFor(Release))
        .frame(2, the("croc").play())
        .frame(27, stop)
        .frame(28, stepBack)
        .frame("chickenleave", sound("bakaa"), stop)
        .frame(30, sound("chickenfly"))
        .frame(52, stop);
    game.clip("chickensquashstretch_870").frame(9, parent().play());

    // Only the bite decides: a branch stands in the grain by then, or the jaws close on grain alone and
    // the crocodile slinks back to wait for the next time.
    game.clip("crocall_879")
        .frame(1, stop)
        .frame(125, the("chicken").gotoAndPlay("chickenleave"))
        .frame(126, sound("watersplash"))
        .frame(134, sound("ropesnap"))
        .frame(136, when(isTrue("branchin"), gotoAndPlay("done")))
        .frame(207, the("chicken").gotoAndStop(1), gotoAndStop(1))
        .frame(225, win(6))
        .frame(247, the("chicken").play(), gotoAndPlay("loop"));
}

}  // namespace chinup::ep5
