#include "episodes/common/words.h"

namespace chinup::ep5 {

// An explorer has dropped his car keys through the drain in the temple road, and stands pointing at
// them. A magnet is stuck up inside the old cupboard in the wall, and a rope lies in his car's boot:
// tie one to the other, fish the keys out, and he can drive home.
void sewerStage(Game& game) {
    stage(game, 5, 5)
        .clears({"magnetpicked", "ropepicked"})
        .handler({
            drop("magnetrope", "sewer").then(play).usesUp(),
            drop("carkeys", "dude").then(gotoAndStop(3)).usesUp(),
        });

    // The cupboard door opens, and three thumps shake the stuck magnet loose.
    game.clip("doormagnet_1046")
        .frame(1, waitFor(Release))
        .frame(2, sound("opendoor"))
        .frame(13, waitFor(Release, secondFace))
        .frames({14, 23, 30}, sound("snowthump"))
        .frame(22, waitFor(Release, thirdFace))
        .frame(29, waitFor(Release, "playnowbutton4"))
        .frame(39, stop);

    // Whichever of magnet and rope comes second is tied to the first.
    game.clip("magnetpick_1050")
        .frame(1, waitFor(Release), clear("magnetpicked"))
        .frame(2, stop, when(isTrue("ropepicked"), takeAway("rope"), giveNextTick("magnetrope")),
               when(isFalse({"magnetpicked", "ropepicked"}), giveNextTick("magnet"), set("magnetpicked")));
    game.clip("ropepickup_1079")
        .frame(1, waitFor(Release, "playnowbutton4"), clear("ropepicked"))
        .frame(2, stop,
               when(isFalse({"magnetpicked", "ropepicked"}), giveNextTick("rope"), set("ropepicked")),
               when(isTrue("magnetpicked"), giveNextTick("magnetrope"), takeAway("magnet")));

    game.clip("carbootall_1077")
        .frame(1, waitFor(Release, "playnowbutton4"))
        .frame(2, sound("bootopen"))
        .frame(19, stop)
        .frame(32, stop, the("car").play());

    game.clip("sewerkeys_1083")
        .frame(1, stop)
        .frame(2, sound("fallin"))
        .frame(25, sound("coinsrattle"))
        .frame(72, stop, giveNextTick("carkeys"));

    game.clip("cardudeallscene_1052").frame(1, stop).frame(3, stop);
    game.clip("cardudeallwalkoff_1070").frame(9, sound("coinsrattle")).frame(102, stop, the("car").play());

    game.clip("carallcopy_1074")
        .frame(1, stop)
        .frame(2, sound("cardoorclose"), sound("cardriveoff"), child("boot").play())
        .frame(118, win(5))
        .frame(141, stop)
        .frame(142, stepBack);
}

}  // namespace chinup::ep5
