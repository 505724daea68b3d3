#include "episodes/common/gallery.h"

namespace chinup::ep2 {

// Take the cork rifle and hit twenty of the targets that flip up in the toy town's windows.
void galleryStage(Game& game) {
    const Gallery town{.loaded = isFalse("ammoout")};

    stage(game, 2, 14)
        .sets("ammoout")
        .does(town.missesOn(the("shootback"), Release, "Shootback"),
              town.missesOn(the("buildings"), Release, "Buildings"));

    pickup(game, "rifleall2_4068", steps(the("buildings").play(), town.gun.gotoAndStop(2), clear("ammoout")));
    town.gunClass(game, "targetcursor2_4069");

    idleProp(game, "Scenetargetsshoot_4031", "midbeep").frame(2, stop);

    // Hit, a target steps the counter on, so that two hits in one tick count two.
    town.target(game, "targetsmash_4035").frame(2, stop, the("targethit").nextFrame(), the("ammo").play());

    // The heap of corks goes down, but never runs out.
    game.clip("ammo_4067").frames(span(1, 5), stop).frame(6, stepBack);

    town.hitCounter(game, "targethit_4066", 20, win(10));
}

}  // namespace chinup::ep2
