#include "episodes/common/words.h"

namespace chinup::ep5 {

// The old witch by the jungle cottage cannot fly without her hat, her broom and a black cape. The hat
// is behind the roof window, the broom behind the locked door whose key is in the pot, and a white
// sheet on the line comes down the sooty chimney black. Dressed, she laughs and sweeps into the sky.
void witchStage(Game& game) {
    const Names dressed = {"hatdone", "broomdone", "sheetdone"};
    stage(game, 5, 14)
        .clears(dressed)
        .watcher("TWKWitch", isTrue(dressed), the("witch").gotoAndStop(3), clear("sheetdone"))
        .handler({
            drop("cottagekey", "door").then(gotoAndPlay("open")).usesUp(),
            drop("sheet", "chimney").then(gotoAndPlay(2)).usesUp(),
            drop("witchhat", "witch").then(child("witch.head.hat").gotoAndStop(2), set("hatdone")).usesUp(),
            drop("broom", "witch").then(child("witch.broom").gotoAndPlay(2), set("broomdone")).usesUp(),
            drop("sheetblack", "witch").then(child("witch.sheet").gotoAndStop(2), set("sheetdone")).usesUp(),
        });

    pickup(game, "brrompickup_1459", giveNextTick("broom"));
    pickup(game, "keypickupcottage_1504", giveNextTick("cottagekey"));
    pickup(game, "hatpickup_1453", giveNextTick("witchhat"));
    pickup(game, "washing_1505", giveNextTick("sheet"));

    lockedProp(game, "doorhouseall_1456", 15, 20, 40, "opendoor");
    prop(game, "roofwindowlid_1451", "opendoor").frame(15, stop);
    prop(game, "potwithkey_1502", "fallin").frame(42, stop);
    idleProp(game, "chimney_1462", "fallin").frame(27, stop, giveNextTick("sheetblack"));

    // Each figure of the witch is drawn anew, and dresses itself in what she has been given so far.
    game.clip("witchhaton_1484").frame(1, stop, when(isTrue("hatdone"), gotoAndStop(2))).frame(2, stop);
    game.clip("sheeton_1473").frame(1, stop, when(isTrue("sheetdone"), gotoAndStop(2))).frame(2, stop);
    game.clip("witchwalkstick_1468")
        .frame(1, stop, when(isTrue("broomdone"), gotoAndStop("done")))
        .frame(2, sound("splat"))
        .frame(5, sound("fallin"))
        .frame(22, stop);
    game.clip("witchsitalldontknow_1487")
        .frame(2, sound("witchidk"))
        .frame(20, stop, parent().gotoAndStop(1));
    game.clip("witchsitallflyoff_1491")
        .frame(2, sound("witchlaugh"))
        .frame(29, parent().play())
        .frame(30, stop)
        .frame(31, stepBack);

    game.clip("witchall_1464")
        .frame(1, stop, arm(Press, firstFace, play))
        .frames({2, 3}, stop)
        .frame(4, sound("dark"))
        .frame(42, win(14))
        .frame(121, sound("witchlaugh"))
        .frame(282, stop)
        .frame(283, stepBack);
}

}  // namespace chinup::ep5
