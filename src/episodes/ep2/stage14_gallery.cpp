#include "episodes/common/words.h"

namespace chinup::ep2 {

// Take the cork rifle and hit twenty of the targets that flip up in the toy town's windows.
void galleryStage(Game& game) {
    const Target rifle = the("rifleonscreen");
    const Step shoot = when(notBusy() && isFalse("ammoout"), rifle.play());

    stage(game, 2, 14)
        .sets("ammoout")
        .does(listen(the("shootback"), Release, "Shootback", shoot),
              listen(the("buildings"), Release, "Buildings", shoot));

    pickup(game, "rifleall2_4068", steps(the("buildings").play(), rifle.gotoAndStop(2), clear("ammoout")));

    game.clip("Scenetargetsshoot_4031").frame(1, stop).frame(2, stop, sound("midbeep"));

    game.clip("targetcursor2_4069")
        .frames(span(1, 2), stop)
        .frame(3, sound("gun"))
        .frame(9, gotoAndStop(2))
        .frame(20, stop);

    game.clip("targetsmash_4035")
        .frame(1, stop, arm(Press, firstFace, when(isFalse("ammoout"), rifle.play(), play)))
        .frame(2, stop, the("targethit").play(), the("ammo").play());

    // The heap of corks goes down, but never runs out.
    game.clip("ammo_4067").frames(span(1, 5), stop).frame(6, stepBack);

    counter(game, "targethit_4066", 20, win(10), rifle.gotoAndPlay("out"));
}

}  // namespace chinup::ep2
