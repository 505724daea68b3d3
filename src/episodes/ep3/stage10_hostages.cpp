#include "episodes/common/gallery.h"

namespace chinup::ep3 {
namespace {

const Target magazine = the("ammo");

/// Steps, not plays: two corks spent in one tick are both spent, the empty frame is reached at once,
/// and an empty magazine is never played round to full.
Step spendCork() { return magazine.nextFrame(); }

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
    const Gallery stall{.loaded = isFalse("ammoout2"), .shotFrames = 4};
    // A shot at the painted night behind the nappers costs a cork too.
    const Step missedShot = when(notBusy() && stall.loaded, spendCork(), stall.gun.play());

    stage(game, 3, 10)
        .clears("ammoout2")
        .subFrame("t3stage10continue")
        .does(sound("reload"), listen(the("hitbutton"), Press, "ShootNow", missedShot),
              listen(the("hitbutton2"), Press, "ShootNow2", missedShot));

    pickup(game, "rifleall3_3098", steps(root().gotoAndStop("t3stage10continue"), stall.gun.gotoAndStop(2)));
    stall.gunClass(game, "gallerygun3");
    corkMagazine(game, "ammo2_3221");

    stall.target(game, "thug2explode_3125").frame(2, stop, the("targethit").nextFrame(), spendCork());

    // The baker is only startled; the stall starts again with the rifle back on the counter.
    stall.target(game, "hostagewomanall_3176")
        .frame(2, spendCork(), the("cross").play(), set("busy"), sound("error"))
        .frame(57, stop, the("rifle").gotoAndStop(1), root().gotoAndStop("t3stage10"));

    stall.hitCounter(game, "targethitdudes_3174", 15, the("handceleb").play(), win(11));
}

}  // namespace chinup::ep3
