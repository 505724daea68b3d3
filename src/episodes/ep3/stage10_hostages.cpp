#include "episodes/common/words.h"

namespace chinup::ep3 {
namespace {

// The pieces of the winter fair's gallery, each in a word of its own.

const Target gun = the("rifleonscreen");
const Target magazine = the("ammo");
const Target hits = the("targethit");

/// Nothing is running, and there is a cork in the magazine.
Condition canFire() { return notBusy() && isFalse("ammoout2"); }
/// The gun shows a shot; a press during one is still a shot, though the gun shows it only once.
Step fire() { return gun.play(); }
/// Steps, not plays: two corks spent in one tick are both spent, the empty frame is reached at once,
/// and an empty magazine is never played round to full.
Step spendCork() { return magazine.nextFrame(); }
/// Steps too, so that two figures knocked down in one tick both count.
Step countHit() { return hits.nextFrame(); }

/// Rests raised on frame 2; a play shows one quick shot and comes back to rest.
void galleryGun(Game& game, const std::string& className) {
    game.clip(className).frames({1, 2}, stop).frame(3, sound("gun")).frame(7, gotoAndStop(2)).frame(18, stop);
}

/// Frame k holds 7 - k corks; a tap on it at any time fills it again.
void corkMagazine(Game& game, const std::string& className) {
    const Step reload = steps(clear("ammoout2"), gotoAndStop(1), sound("reload"));
    game.clip(className)
        .frames(span(1, 6), stop)
        .frame(2, arm(Release, firstFace, reload))
        .frame(7, set("ammoout2"), stop);
}

}  // namespace

// A winter-fair stall with cardboard bell-nappers: knock fifteen of them over with the cork rifle,
// and never the baker who has walked in among them.
void hostagesStage(Game& game) {
    const Step missedShot = when(canFire(), spendCork(), fire());

    stage(game, 3, 10)
        .clears("ammoout2")
        .subFrame("t3stage10continue")
        .does(sound("reload"), listen(the("hitbutton"), Press, "ShootNow", missedShot),
              listen(the("hitbutton2"), Press, "ShootNow2", missedShot));

    pickup(game, "rifleall3_3098", steps(root().gotoAndStop("t3stage10continue"), gun.gotoAndStop(2)));

    galleryGun(game, "gallerygun3");
    corkMagazine(game, "ammo2_3221");

    game.clip("thug2explode_3125")
        .frame(1, stop, arm(Press, firstFace, when(canFire(), fire(), play)))
        .frame(2, stop, countHit(), spendCork());

    game.clip("hostagewomanall_3176")
        .frame(1, stop, arm(Press, firstFace, when(canFire(), fire(), play)))
        .frame(2, spendCork(), the("cross").play(), set("busy"), sound("error"))
        .frame(57, stop, the("rifle").gotoAndStop(1), root().gotoAndStop("t3stage10"));

    counter(game, "targethitdudes_3174", 15, the("handceleb").play(), win(11), gun.gotoAndPlay("out"));
}

}  // namespace chinup::ep3
