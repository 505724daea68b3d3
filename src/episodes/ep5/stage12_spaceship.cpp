#include "episodes/common/words.h"

namespace chinup::ep5 {

// A little silver rocket stands on the temple's old stone launch pad, but its door will not open: the
// five bulbs in its control panel show the wrong signs. Unscrew the panel's cover, set the bulbs to the
// signs painted on the hull, and the astronaut can climb in and press the big launch light.
void spaceshipStage(Game& game) {
    const Names bulbs = {"light01", "light02", "light03", "light04", "light05"};
    const Target door = the("spaceship.spacedoor");
    const StageSetup setup =
        stage(game, 5, 12)
            .clears(bulbs)
            .watcher("TWKSpacePuzzle", isTrue(bulbs), root().gotoAndStop("t5stage12continue"),
                     clear("light05"), door.play(), the("box").nextFrame())
            .handler({drop("screwdriver", "box").then(gotoAndPlay(2)).usesUp()});
    const CloseUp panel =
        CloseUp(setup, "t5stage12puzzle", "t5stage12continue").leftBy("Backbuttonalltwk5scene12_1404");

    pickup(game, "screwdriverpickup_1402", giveNextTick("screwdriver"));
    // Shut, the cover only rattles on its screws; unscrewed, it hangs open on the panel of bulbs.
    game.clip("spacecoverall_1375")
        .frame(1, stop, arm(Release, firstFace, gotoAndPlay("rattle")))
        .frame(2, sound("lidmove"))
        .frame(24, stop, arm(Release, secondFace, panel.open()))
        .frame(25, stop)
        .frame(32, sound("rattle"))
        .frame(43, gotoAndStop(1));

    // Each bulb turns one sign on a tap, round and round; the flag says whether it shows the hull's sign.
    struct Bulb {
        const char* className;
        const char* flag;
        int right;
    };
    for (const Bulb& bulb : {Bulb{"light01_1406", "light01", 4}, Bulb{"light022_1408", "light02", 2},
                             Bulb{"light033_1409", "light03", 1}, Bulb{"light044_1410", "light04", 5},
                             Bulb{"light055_1411", "light05", 3}})
        game.clip(bulb.className)
            .frames(span(1, 5), stop)
            .frame(1, bulb.right == 1 ? set(bulb.flag) : clear(bulb.flag),
                   arm(Release, firstFace, play, sound("screw")))
            .frame(bulb.right, set(bulb.flag))
            .frame(bulb.right + 1, clear(bulb.flag));

    game.clip("spaceshipallfly_1377").frame(1, stop).frame(2, sound("spaceship")).frame(85, stop, win(12));
    game.clip("spacedoorall_1379")
        .frame(1, stop, clear("doordone"))
        .frame(2, sound("helidoor"), sound("bleepy"))
        .frame(30, stop, set("doordone"))
        .frame(31, stop, the("light").nextFrame())
        .frame(32, sound("helidoor"))
        .frame(60, stop, parent().play());
    // The launch light counts only while the astronaut sits in the open ship: a second press, once the
    // door has shut, would swing it open again.
    game.clip("launchlight_1398")
        .frame(1, stop)
        .frame(2, stop, sound("midbeep"), arm(Release, firstFace, when(door.isOn(31), door.play())));

    // The astronaut climbs in only when the door stands open; before that he shrugs.
    game.clip("astronautallscene12_1391")
        .frame(1, waitFor(Release))
        .frame(2, stop, when(isTrue("doordone"), gotoAndPlay(3)))
        .frame(112, stop);
    game.clip("astronautallwhat_1394").frame(15, sound("Idontknow")).frame(41, parent().gotoAndStop(1));
    game.clip("astronautallwalk_1396").frame(5, sound("stepmetal")).frame(19, sound("stepmetal"));
    game.clip("astronautalljump_1397")
        .frame(11, sound("boink"))
        .frame(22, sound("stepmetal"))
        .frame(27, door.play())
        .frame(28, stop);
}

}  // namespace chinup::ep5
