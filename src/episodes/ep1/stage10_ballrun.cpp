/*
 * Builds a chain reaction in which clips start one another. Once all eight part flags are set, the
 * watcher moves the root to `mbitpuzzleready`. Frame 35 of the spring then plays the ball, whose
 * own frames set off the other devices until frame 238 calls `win(11)`.
 */
#include "episodes/common/words.h"

namespace chinup::ep1 {
namespace {

// Sizes both the flags and the pieces; `mbit08done` below is written out and has to follow if this
// changes.
constexpr int partCount = 8;
constexpr int partPlaced = 3;

}  // namespace

// Fit the eight parts of the inventor's machine, then let the spring send a ball through it.
void ballrunStage(Game& game) {
    const Names partsDone = numbered("mbit##done", 1, partCount);
    stage(game, 1, 10)
        .clears(partsDone)
        .watcher("TWKmbitPuzzle", isTrue(partsDone), root().gotoAndStop("mbitpuzzleready"),
                 clear("mbit08done"))
        .handler(eachPieceInItsPlace("mbit##", "mbit##place", partCount, partPlaced))
        .subFrame("mbitpuzzleready");

    game.clip("balancerightpikcup_4360").frames({1, 2}, stop).frame(1, [](const Cue& cue) {
        cue.self["bit"].showHandCursor();
    });

    prop(game, "springall_4393", "bowstretch")
        .frame(29, sound("boink"))
        .frame(35, stop, the("puzzleball").play());

    // The ball halts on frame 141 after starting the arm lift, and frame 130 of `lift_4377` plays
    // it onward to the jack on 214.
    idleProp(game, "puzzleball_4392", "rubbingrock")
        .frame(2, the("gearbox").gotoAndStop(2))
        .frame(69, the("seasaw").play())
        .frame(102, sound("fallin"))
        .frames({123, 206}, sound("knock"))
        .frame(141, the("armlift").gotoAndPlay(2), stop)
        .frame(214, the("jack").play())
        .frame(238, stop, win(11));

    game.clip("balancerightdone_4391").frames({1, 22}, stop).frame(2, sound("wheelsqueal"));
    game.clip("lift_4377")
        .frames({1, 131}, stop)
        .frame(2, sound("platform"))
        .frame(130, the("puzzleball").play());
    game.clip("jackintheboxdone_4394").frames({1, 19}, stop).frame(2, sound("boink"));
}

}  // namespace chinup::ep1
