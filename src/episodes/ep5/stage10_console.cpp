#include "episodes/common/words.h"

namespace chinup::ep5 {

// A rainy evening in the temple keeper's attic, and the old home computer stands silent. The key to the
// cabinet is under the cup; the coat hanger works the cabinet's secret back panel, behind which lies the
// game tape. Tape in, play down, power on, and the one big button walks the little explorer to the door.
void consoleStage(Game& game) {
    // The machine starts switched off: only the tape, the play button and the power button wake it,
    // never the game button alone.
    stage(game, 5, 10)
        .clears({"dooropen", "tapein", "playpressed", "gameplaying"})
        .handler({
            drop("compkey", "door").then(gotoAndPlay("open")).usesUp(),
            drop("cassette", "player").then(child("box").gotoAndStop(2)).usesUp(),
        })
        .clears("gameon");

    prop(game, "cupmove2_1310", "knock").frame(10, stop);
    pickup(game, "compkeykeypickup_1313", giveNextTick("compkey"));
    lockedProp(game, "cabinetcompdoorall_1259", 17, 33, 57)
        .frame(1, clear("dooropen"))
        .frame(33, set("dooropen"), sound("opendrawer"));

    // The hanger turns on its hook and back; with the cabinet open, its cord pulls the back panel aside.
    prop(game, "hanger_1324", "unlock")
        .frame(11, when(isTrue("dooropen"), stop, the("door.back").play()))
        .frame(20, gotoAndStop(1));
    idleProp(game, "secretdoor_1264", "rattle").frame(18, stop);
    pickup(game, "tapepickup_1266", giveNextTick("cassette"));
    game.clip("coevrall_1319").frame(1, stop, clear("tapein")).frame(2, stop, set("tapein"), sound("screw"));

    // The play and power buttons stay down only when what they need is there; pressed again, they pop up.
    prop(game, "playbuttonall_1317", "buttonpress")
        .frame(1, clear("playpressed"))
        .frame(10, when(isTrue("tapein"), stop, set("playpressed")));
    prop(game, "compbuttonall_1315", "buttonpress")
        .frame(1, clear("poweron"))
        .frame(10, either(isTrue({"tapein", "playpressed"}), steps(the("game").play(), set("poweron"), stop),
                          when(isTrue("tapein"), gotoAndStop(1))));

    prop(game, "buttonpressgameall_1321", "buttonpress")
        .frame(2, when(notBusy() && isTrue("gameon"), the("game").play()),
               when(notBusy() && isTrue("gameplaying"), the("game.spriteg").play()));

    game.clip("game_car_1267")
        .frame(1, stop, clear("gameon"))
        .frame(2, stop, when(isTrue({"tapein", "playpressed"}), gotoAndStop("start")))
        .frame("start", stop, set("gameon"), clear("busy"))
        .frame(6, sound("bleepy"), stop, set("busy"), clear("gameplaying"))
        .frame(7, stop, set("gameplaying"), clear("busy"))
        .frame(8, gotoAndStop(7))
        .frame(14, sound("lead"), stop, clear({"gameon", "gameplaying"}), set("busy"), win(10));
    game.clip("loadingcolour_1268").frame(2, sound("loading")).frame(69, parent().play());
    // One step of the explorer a press; the thirty-fifth brings him to the door.
    counter(game, "spritewalk_1305", 35, parent().gotoAndStop("level01done"));
    game.clip("training01down_1294").frame(40, stop, parent().nextFrame());
    game.clip("agentandheli_1274").frame(20, sound("liftoff")).frame(124, stop);
    game.clip("heligg_1277").frame(1, stop);
}

}  // namespace chinup::ep5
