#include "episodes/common/words.h"

namespace chinup::ep1 {

// Pick up the remote, switch the television on and hop through six dull channels to the good one.
void televisionStage(Game& game) {
    stage(game, 1, 5).clears("tvon");

    game.clip("remote4_4286").frame(1, waitFor(Release)).frame(2, stop);

    game.clip("onbuttonmovie_4288").frame(1, waitFor(Release)).frame(6, the("tv").gotoAndStop("on"), stop);

    game.clip("chanelupbuttonmovie_4292")
        .frame(1, stop, arm(Release, firstFace, sound("buttonpress"), play))
        .frame(7, when(isTrue("tvon"), the("tv").nextFrame()));

    game.clip("tv_4282")
        .frame(1, stop)
        .frames(span(6, 12), stop)
        .frame("on", sound("static"), set("tvon"))
        .frame(12, win(6));
}

}  // namespace chinup::ep1
