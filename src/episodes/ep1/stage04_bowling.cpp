/*
 * Scripts a lane on which the moment of the drop decides the throw. The aim bar keeps one zone
 * flag true at a time, and the handler's rule for that zone starts the matching run. A losing run
 * resets the lane; the strike ends in win.
 */
#include "episodes/common/words.h"

namespace chinup::ep1 {
namespace {

Step aimAt(const std::string& zone) {
    return setOnly(zone, {"bowlinggutter", "bowlingmiss", "bowlingstrike"});
}

DropRule throwIn(const std::string& zone, const std::string& run) {
    return drop("bowlingball", "bowlinglane")
        .when(isTrue(zone))
        .then(gotoAndPlay(run))
        .usesUp()
        .then(the("bowlingbar").stop());
}

}  // namespace

// Let the ball go over the lane while the aim bar's marker is in the green.
void bowlingStage(Game& game) {
    stage(game, 1, 4)
        .does(aimAt("bowlinggutter"))
        .handler({throwIn("bowlinggutter", "gutterball"), throwIn("bowlingmiss", "miss"),
                  throwIn("bowlingstrike", "strike")});

    // Each loop is gutter from frame 1, miss from 35, strike from 46, miss from 55 and gutter from
    // 66 until 101 wraps round, so the strike lasts nine frames, 46 to 54.
    game.clip("bowlingbar_4276")
        .frames({1, 66}, aimAt("bowlinggutter"))
        .frames({35, 55}, aimAt("bowlingmiss"))
        .frame(46, aimAt("bowlingstrike"))
        .frame(101, gotoAndPlay(1));

    game.clip("bowlcomein_4280")
        .frame(19, sound("fallin"), the("bowlingbar").play())
        .frame(38, waitFor(Press))
        .frame(39, stop, give("bowlingball"));

    // The runs share one timeline, so frames 53 and 111 must send the clip back to frame 1, or it
    // would play on into the next run.
    game.clip("bowlinglane_4272")
        .frame(1, stop)
        .frames({2, 60, 118}, sound("bowlingball"))
        .frame(34, sound("gutterball"))
        .frame(100, sound("bowlingstrike"), the("bowlingpins").gotoAndStop(2))
        .frames({53, 111}, the("bowlingballplace").gotoAndPlay(1), gotoAndStop(1))
        .frame(158, sound("bowlingstrike"), the("bowlingpins").gotoAndStop(3))
        .frame(204, stop, the("bowlingbar").gotoAndStop("gone"), win(5));

    game.clip("pinsallbreak_4269").frame(36, parent().gotoAndStop(1));
}

}  // namespace chinup::ep1
