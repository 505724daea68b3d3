#include "character/banner.h"
#include "character/monkey.h"
#include "menus/menus.h"
#include "root/screens.h"
#include "root/stage.h"

namespace chinup {

// A little monkey runs up and waits for a lift. Pressing it and dragging it to the car teaches the
// game's two gestures. Nothing is saved.
void addIntro(Game& game) {
    StageSetup(game, 0, RootFrame::intro)
        .does(openSadly())
        .handler("TWKGameCodeBig07", {drop("monkey", "fiat").then(gotoAndPlay(2)).usesUp()});

    game.clip("tinymonkeyrunner2_579")
        .frame(77, stop, listen(child("playnowbutton"), Press, "playNow", when(notBusy(), play)))
        .frame(78, giveNextTick("monkey"), stop);

    game.clip("fiatallscene_561")
        .frame(1, stop)
        .frame(2, sound("cardoorclose"), sound("cardriveaway"))
        .frame(71, banner().nextFrame(), mood(4))
        .frame(231, gotoAndPlay("loop"));

    // While it waits it stands and waves by turns: each plays their holder on to the other.
    game.clip("tinymonkeyallstand_593").frame(40, parent().play());
    game.clip("tinymonkeyallwave_594").frame(64, parent().play());
}

}  // namespace chinup
