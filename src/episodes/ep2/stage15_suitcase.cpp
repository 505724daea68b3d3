#include "episodes/common/words.h"

namespace chinup::ep2 {

// Break into the back room, set the machine that raises the shutter, and put the suitcase's picture right.
void suitcaseStage(Game& game) {
    const Names rings = numbered("circle##", 1, 3);
    const Names tiles = numbered("app##", 1, 9);

    stage(game, 2, 15)
        .clears(rings)
        .clears(tiles)
        .watchOnce("TWKPuzzleSuitcase", isTrue(tiles), win(11), clear("app01"), the("holiday").gotoAndStop(2))
        .handler({drop("crowbar", "doorg").then(gotoAndPlay("break")).usesUp()});

    pickup(game, "Crowbarpickup_4106", giveNextTick("crowbar"));

    prop(game, "backroomc2_4091", "rattle")
        .frame(12, gotoAndStop(1))
        .frame(15, sound("break2"))
        .frame(50, stop);

    const Lock ring{40, {1, 10, 20, 29}, "screw"};
    lockPiece(game, ring, "circleallturn_4098", "circle01", 10).frame(40, gotoAndStop(1));
    lockPiece(game, ring, "circleallturn2_4102", "circle02", 20).frame(40, gotoAndStop(1));
    lockPiece(game, ring, "circleallturn3_4103", "circle03", 29).frame(40, gotoAndStop(1));

    game.clip("leverarmall_4104")
        .frame(1, stop, arm(Release, firstFace, sound("buttonclunk"), play))
        .frame(10, when(isTrue(rings), sibling("machine").gotoAndStop(2), the("door").play(), stop));

    game.clip("shopdoorall_4107").frames({1, 51}, stop).frame(2, sound("unlock"));

    // Each tile of the picture starts a quarter or a half turn short of upright: a dozen taps in all.
    lockPieces(game, steppingLock(4, "screw"),
               {{"puzzle01_4071", "app01", 2},
                {"puzzle02_4074", "app02", 3},
                {"puzlle03_4076", "app03", 2},
                {"puzzle04_4078", "app04", 3},
                {"puzzle05_4080", "app05", 2},
                {"puzzle06_4082", "app06", 2},
                {"puzzle07_4084", "app07", 2},
                {"puzzle08a_4087", "app08", 3},
                {"puzzle09_4089", "app09", 2}});
}

}  // namespace chinup::ep2
