#include "episodes/common/keypad.h"

namespace chinup::ep5 {

// The temple's party room, and not one balloon blown up. The balloons are locked in the glass cabinet,
// whose key is in the hatch that the hidden switch behind the shelf opens; the pump is behind the door
// that the keypad opens. Blow a balloon up with one stroke (two burst it), and let it fly.
void balloonStage(Game& game) {
    const StageSetup setup = stage(game, 5, 6)
                                 .clears({"objectup", wrongKeyPressed, "balloonon", "pumpout"})
                                 .handler({
                                     drop("cabinetkey", "cabinet").then(gotoAndPlay("open")).usesUp(),
                                     drop("balloon", "door01")
                                         .when(isTrue("pumpout"))
                                         .then(child("pump.pump.nozzle").gotoAndStop(2))
                                         .usesUp(),
                                 });
    const CloseUp keypad =
        CloseUp(setup, "t5stagepuzzle", "t5stage06continue").leftBy("Backbuttonallstage6continue_1122");

    prop(game, "shelfmove_1099", "screw").frame(30, stop);
    game.clip("swithall_1101")
        .frame(1, waitFor(Release))
        .frame(2, stop, the("door02").play(), sound("lightswitch"));
    idleProp(game, "door2all_1096", "opendrawer").frame(31, stop);
    pickup(game, "keypickup_1098", giveNextTick("cabinetkey"));

    lockedProp(game, "cabinetdoor_1090", 14, 20, 47);
    pickup(game, "balloonsmallpickup_1093", giveNextTick("balloon"));

    game.clip("keypadall2_1094").frame(1, stop, arm(Release, firstFace, keypad.open())).frame(2, stop);
    keypadDisplay(game, "numebrsKEYPADSAFEBalloon_1126", Refusal::LocksBothRuns,
                  steps(the("door01").play(), the("keypadwall").gotoAndStop(2), keypad.close()));

    idleProp(game, "doorcopy_1103", "unlock").frame(16, stop);
    prop(game, "pumpall_1105", "fallin").frame(25, stop, set("pumpout"));

    // One stroke of the handle a click; it blows up a balloon only if one sits on the nozzle.
    game.clip("pumphandlemove_1110")
        .frame(1, waitFor(Release))
        .frame(2, when(isTrue("balloonon"), sibling("nozzle").play()), sound("blowupair"));
    game.clip("balloonon_off_1111")
        .frame(1, stop, clear("balloonon"))
        .frame(2, stop, set("balloonon"), sound("splat"))
        .frame(30, stop, arm(Release, firstFace, gotoAndPlay("balloonfly")))
        // Burst, the balloon is no longer on the nozzle, so a stroke meanwhile blows nothing up.
        .frame(51, stop, clear("balloonon"), the("cabinet.balloons").gotoAndStop(1))
        .frame(60, sound("balloonfly"))
        .frame(127, stop, monkeyMood().gotoAndPlay(1), banner().nextFrame(), saveStage);
    game.clip("ballonbrerak_1113").frame(2, sound("balloonpop")).frame(15, parent().gotoAndStop(1));
}

}  // namespace chinup::ep5
