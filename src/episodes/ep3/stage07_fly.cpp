#include "episodes/common/words.h"

namespace chinup::ep3 {
namespace {

// Each cup is knocked over once. The cup that makes the seventh knock has the closet key under it.
void addCups(Game& game) {
    game.clip("cupknocked_3014")
        .frame(1, clear("keyout"), waitFor(Release))
        .frame(2, the("keys").nextFrame())
        .frame(13, sound("knock"), when(isTrue("cupsknocked") && isFalse("keyout"), gotoAndPlay("keyout")))
        .frames({30, 68}, stop)
        .frame("keyout", set("keyout"))
        .frame(53, sound("ding"));

    counter(game, "keys_3029", 7, set("cupsknocked"));
    game.clip("keys_3029").frame(2, sound("bees")).frame(9, stepBack);
}

// The fly buzzes round the kitchen and settles twice on each round: only then can it be swatted.
void addFly(Game& game) {
    game.clip("flyFLYING_3019").frames({51, 123}, set("flyready")).frames({69, 142}, clear("flyready"));
    game.clip("flyallstill_3026")
        .frame(61, gotoAndPlay(1))
        .frame(70, parent().stop(), sound("splat"))
        .frame(103, stop, win(8));
}

}  // namespace

// A fly keeps the monkey from its cake. The swatter is in the locked closet, and the key under a cup.
void flyStage(Game& game) {
    stage(game, 3, 7)
        .clears({"cupsknocked", "flyready", "keyout"})
        .handler({drop("closetkey", "closet").then(child("closet").gotoAndPlay("unlock")).usesUp(),
                  drop("flyswatter", "fly")
                      .when(isTrue("flyready"))
                      .then(stop, child("fly").gotoAndPlay("dead"))
                      .usesUp()});

    addCups(game);
    addFly(game);

    prop(game, "slidingdoor01all_3008", "rattle")
        .frame(12, gotoAndStop(1))
        .frame(20, sound("unlock"))
        .frame(40, stop);
    pickup(game, "keypickup_3018", give("closetkey"));
    pickup(game, "flyswatterpickup_3012", give("flyswatter"));
}

}  // namespace chinup::ep3
