#include "episodes/common/words.h"

namespace chinup::ep3 {
namespace {

const Names heights{"wreckerhigh", "wreckermid", "wreckerlow"};
const Names brokenBuildings = numbered("building##done", 1, 3);

// The crane rides up and down its mast; at each rest the ball hangs level with one hut.
void addCrane(Game& game) {
    // While the ball still swings, a rest keeps the lock on: a move now would carry the ball away from
    // the hut that its blow is about to count on.
    const Step rest = steps(stop, when(child("wrecker").isOn(1), clear("busy")));
    const Step move = steps(set("busy"), sound("wheelsqueal"));

    game.clip("wreckerupdown_2973")
        .frame(1, stop, clear("wreckeron"))
        .frame(2, sound("generator"), set("wreckeron"))
        .frames({5, 50}, setOnly("wreckermid", heights), rest)
        .frames({6, 28, 51, 74}, move)
        .frame(27, setOnly("wreckerhigh", heights), rest)
        .frame(73, setOnly("wreckerlow", heights), rest)
        .frame(97, gotoAndStop(5));

    Step hit = steps();
    for (int building = 1; building <= 3; ++building) {
        hit = steps(hit, when(isTrue(heights[building - 1]), the(numbered("building##", building)).play()));
    }
    game.clip("wreckerall_2985")
        .frame(1, stop)
        .frame(2, set("busy"))
        .frame(25, sound("screech"))
        .frame(62, hit)
        .frame(102, clear("busy"), gotoAndStop(1));
}

// Each blow cracks a hut one step further; the third crack brings it down for good.
void addBuildings(Game& game) {
    game.clip("wall01_2969").frames(span(1, 4), stop).frame(5, stepBack);
    game.clip("crack01_2939").frame(2, sound("rockscrumble")).frame(38, stop);
    game.clip("crack02_2949").frame(2, sound("rockscrumble")).frame(37, stop);
    const char* lastCracks[] = {"crack03a_2970", "crack03b_2957", "crack03_2972"};
    for (int building = 1; building <= 3; ++building) {
        game.clip(lastCracks[building - 1])
            .frame(2, sound("rockscrumble"))
            .frame(43, stop, set(numbered("building##done", building)));
    }
}

// The remote lies under a heap of junk: its switch starts the engine, and its two buttons move the
// crane and swing the ball.
void addRemote(Game& game) {
    prop(game, "objectsmove_2987", "crush").frame(30, stop, arm(Release, thirdFace, play)).frame(31, stop);
    prop(game, "switchall_2996", "screw").frame(11, stop, the("wrecker").play());
    prop(game, "buttonpressupdown_2999", "buttonpress")
        .frame(10, when(isTrue("wreckeron"), the("wrecker").play()))
        .frame(40, gotoAndStop(1));
    prop(game, "buttonpresssidetoside_2993", "buttonpress")
        .frame(10, when(isTrue("wreckeron"), the("wrecker")["wrecker"].gotoAndPlay(2)))
        .frame(20, gotoAndStop(1));
}

}  // namespace

// The old huts up the quarry cliff must come down before the new skating rink can be built. A crane
// with a wrecking ball does it, once the monkey has found its remote.
void craneStage(Game& game) {
    stage(game, 3, 6)
        .clears(brokenBuildings)
        .clears({"wreckerlow", "wreckermid", "wreckerhigh"})
        .watchOnce("TWKBuidlingDone", isTrue(brokenBuildings), root().gotoAndStop("t3stage06done"),
                   set("busy"), clear("building03done"))
        .subFrame("t3stage06done");

    addCrane(game);
    addBuildings(game);
    addRemote(game);

    game.clip("buildingcollapse_3000")
        .frames({2, 33, 46}, sound("rockscrumble"))
        .frame(47, sound("crash"))
        .frame(50, sound("explosion"))
        .frame(66, sound("glassbreak"))
        .frame(137, stop, win(7));
}

}  // namespace chinup::ep3
