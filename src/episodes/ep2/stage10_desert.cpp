#include "episodes/common/words.h"

namespace chinup::ep2 {

namespace {

// A mark borrows each tool while it is worked on, and hands it back afterwards.
DropRule sweep(const std::string& mark) {
    return drop("metaldetector", mark).when(isFalse(mark + "done")).then(gotoAndPlay(2)).usesUp();
}

DropRule dig(const std::string& mark, const std::string& dugFlag) {
    return drop("spade", mark)
        .when(isTrue(mark + "done") && isFalse(dugFlag))
        .then(gotoAndPlay("dig"))
        .usesUp();
}

}  // namespace

// A rock breaks open the crate of tools. One mark in the sand hides a chest, and the other its key.
void desertStage(Game& game) {
    const StageSetup setup =
        stage(game, 2, 10)
            .clears({"cross01done", "cross02done", "digdone", "chestfound"})
            .handler({drop("rock", "lock").then(gotoAndPlay("break")).usesUp(), sweep("cross01"),
                      sweep("cross02"), dig("cross01", "digdone"), dig("cross02", "chestfound"),
                      drop("chestkey", "cross02")
                          .when(isTrue("chestfound"))
                          .then(gotoAndPlay("unlock"))
                          .usesUp()});
    const CloseUp crate =
        CloseUp(setup, "t2stage10crate", "t2stage10return").leftBy("BackbuttonallDESERT_3905");

    prop(game, "rockall_3885", "branchrustle")
        .frame(10, waitFor(Release, secondFace))
        .frame(11, stop, give("rock"));
    prop(game, "rockallno_3880", "branchrustle").frame(10, stop);

    prop(game, "lockall_3887", "rattle")
        .frame(29, gotoAndStop(1))
        .frame(34, sound("break2"))
        .frame(44, waitFor(Release, secondFace))
        .frame(45, sound("opendoor"))
        .frame(54, stop, arm(Release, thirdFace, crate.open()));

    pickup(game, "metaldetectorall_3906", give("metaldetector"));
    pickup(game, "spadeall_3908", give("spade"));

    // The mark `cross01`, with the key.
    game.clip("cross2_3903")
        .frame(1, stop)
        .frame(30, set("cross01done"), give("metaldetector"), stop)
        .frames({36, 69, 102}, sound("dig"))
        .frame(129, waitFor(Release), give("spade"), set("digdone"))
        .frame(130, stop, give("chestkey"));

    // The mark `cross02`, with the chest.
    game.clip("cross01_3895")
        .frame(1, stop)
        .frame(25, stop, set("cross02done"), give("metaldetector"))
        .frames({31, 64, 97}, sound("dig"))
        .frame(124, stop, set("chestfound"), give("spade"))
        .frame(125, takeAway("spade"), takeAway("metaldetector"))
        .frame(129, sound("unlock"))
        .frame(161, stop, win(6));
}

}  // namespace chinup::ep2
