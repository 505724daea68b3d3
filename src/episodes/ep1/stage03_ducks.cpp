#include "episodes/common/words.h"

namespace chinup::ep1 {

// Take the cork rifle and knock six tin ducks over; the prize is a bunch of balloons.
void ducksStage(Game& game) {
    const Target rifle = the("rifleonscreen");
    const Step shoot = when(notBusy() && isTrue("rifleup"), rifle.play());

    stage(game, 1, 3).clears("rifleup").does(listen(the("shootinggame"), Press, "Mouseshoot2", shoot));

    pickup(game, "rifleall_4246", rifle.play());

    game.clip("targetcursor_4247")
        .frame(1, stop)
        .frame(2, stop, sound("reload"), set("rifleup"))
        .frame(3, sound("gun"))
        .frame(9, gotoAndStop(2))
        .frame(20, stop);

    game.clip("duckallstandandfall_4237")
        .frame(1, stop, arm(Press, firstFace, when(isTrue("rifleup"), play, rifle.play())))
        .frame(2, sound("duckshot"))
        .frame(16, stop, the("duckscore").nextFrame());

    counter(game, "duckscore_4240", 6, the("handballoon").play(), rifle.gotoAndPlay("out"));

    game.clip("handwithballonsani_4241").frame(1, stop).frame(30, stop, win(4));
}

}  // namespace chinup::ep1
