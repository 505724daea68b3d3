#include "episodes/common/words.h"

namespace chinup::ep2 {

// Find the thirty marbles; two lie behind the rock. The night-light of black marbles is only a toy.
void marblesStage(Game& game) {
    stage(game, 2, 13).handler({drop("candlemarble", "marbleblack1").then(play).usesUp()});

    game.clip("marbleall_4020")
        .frame(1, waitFor(Release))
        .frame(2, stop, the("marblestext").nextFrame(), sound("ding2"));
    counter(game, "marblesfound_4028", 30, win(9));

    prop(game, "marblerockall_4024", "fallin").frame(26, stop);

    // The candle stands on the heap on odd frames and is in the bar on even ones. Each return makes another
    // animal of it, and the fourth brings back the first.
    game.clip("blackmarbles_4026").frames(span(1, 8), stop).frames({3, 5, 7, 9}, sound("splat"));
    // The heap steps on at once, so that a second release in the same tick finds no candle.
    game.clip("candlepickup_4027")
        .frame(1, stop, arm(Release, firstFace, give("candlemarble"), parent().nextFrame()));
}

}  // namespace chinup::ep2
