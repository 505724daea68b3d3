/*
 * Scripts a cannon that takes its items in order: a cannonball loads it, then the firestick lights
 * the knot. The knot's clip sends the cannon to "fire", the cannon starts the ball's animation,
 * and that picks its flight by the elevation flag the wheel last set.
 */
#include "episodes/common/words.h"

namespace chinup::ep1 {
namespace {

// Keeps one of the three flags true. The wheel's rests on frames 1, 22 and 41 stand for cannonlow,
// cannonmed and cannonhigh, and frame 62 wraps to the first.
Step elevation(const std::string& flag) { return setOnly(flag, {"cannonlow", "cannonmed", "cannonhigh"}); }

}  // namespace

// Load the cannon, wind it right up and light the fuse, to shoot the bananas down from the wreck.
void cannonStage(Game& game) {
    stage(game, 1, 7)
        .clears("cannonloaded")
        .does(elevation("cannonlow"))
        .handler({drop("cannonball", "cannon")
                      .when(isFalse("cannonloaded"))
                      .then(child("cannon").gotoAndStop("load"))
                      .usesUp(),
                  drop("firestick", "cannon")
                      .when(isTrue("cannonloaded"))
                      .then(set("busy"), child("cannon.knot").play())
                      .usesUp()});

    pickup(game, "canonballall_4331", give("cannonball"));
    pickup(game, "firestickpickup_4334", give("firestick"));

    // The wheel's one handle stays armed through all three elevations.
    game.clip("cannonall_4325")
        .frame(1, waitFor(Press))
        .frames({2, 23, 42}, sound("wheelsqueal"))
        .frame(22, stop, elevation("cannonmed"))
        .frame(41, stop, elevation("cannonhigh"))
        .frame(62, gotoAndStop(1), elevation("cannonlow"));

    idleProp(game, "knotbutton_4328", "fuseout").frame(39, parent().gotoAndPlay("fire"));

    // The drop leaves the clip stopped on "load", so that frame has to play it on itself. The
    // firestick is accepted only once frame 17 has set cannonloaded.
    game.clip("cannon_4327")
        .frame(1, stop)
        .frame("load", play, sound("screw"))
        .frame(17, gotoAndStop(1), set("cannonloaded"))
        .frame(44, sound("ak47"))
        .frame(54, stop, the("cannonanimation").play(), set("busy"));

    // The firestick was used up, so it is given back. cannonloaded is cleared because the
    // cannonball's rule wants it false, and busy because the wheel and the pickups ignore presses
    // while it is set.
    const Step anotherTry = steps(the("cannonballs").gotoAndStop(1), give("firestick"), clear("busy"),
                                  clear("cannonloaded"), gotoAndStop(1));
    // On frame 2 stop comes first, so that the matching gotoAndPlay has the last word.
    game.clip("cannonballanimation_4335")
        .frame(1, stop)
        .frame(2, stop, sound("wind2"), when(isTrue("cannonlow"), gotoAndPlay("low")),
               when(isTrue("cannonmed"), gotoAndPlay("med")), when(isTrue("cannonhigh"), gotoAndPlay("high")))
        .frames({111, 121, 132, 340, 349, 551}, sound("splat"))
        .frames({214, 405}, anotherTry)
        .frame(531, sound("break2"))
        .frame(554, stop, win(8));
}

}  // namespace chinup::ep1
