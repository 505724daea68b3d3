#include "episodes/common/gallery.h"

namespace chinup::ep1 {

// Take the cork rifle and knock six tin ducks over; the prize is a bunch of balloons.
void ducksStage(Game& game) {
    const Gallery fair{.loaded = isTrue("rifleup")};

    stage(game, 1, 3).clears("rifleup").does(fair.missesOn(the("shootinggame"), Press, "Mouseshoot2"));

    pickup(game, "rifleall_4246", fair.gun.play());
    fair.gunClass(game, "targetcursor_4247", steps(sound("reload"), set("rifleup")));

    fair.target(game, "duckallstandandfall_4237")
        .frame(2, sound("duckshot"))
        .frame(16, stop, the("duckscore").nextFrame());
    fair.hitCounter(game, "duckscore_4240", 6, the("handballoon").play());

    game.clip("handwithballonsani_4241").frame(1, stop).frame(30, stop, win(4));
}

}  // namespace chinup::ep1
