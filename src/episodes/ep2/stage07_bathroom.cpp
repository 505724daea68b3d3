#include "episodes/common/keypad.h"

namespace chinup::ep2 {

namespace {

ClipClass tap(Game& game, const std::string& className) {
    return prop(game, className, "wheelsqueal").frame(3, sound("watersplash"));
}

}  // namespace

// The hot tap steams up the mirror and shows a code, which opens the safe behind a picture.
void bathroomStage(Game& game) {
    const StageSetup setup = stage(game, 2, 7).clears(wrongKeyPressed);
    // The close-up's keypad starts empty, so it must not hold a wrong key of an earlier visit against us.
    const CloseUp safe = CloseUp(setup, "t2stage07puzzle", "t2stage07continue")
                             .clears(wrongKeyPressed)
                             .leftBy("BackbuttonallBATHROOM_3841");

    tap(game, "tap01_3805").frame(40, stop, the("numbers").play());
    tap(game, "tap02_3802").frame(40, gotoAndStop(1));
    game.clip("Numbers_3809").frames({1, 59}, stop).frame(60, gotoAndStop(59));

    // The other picture only swings on its nail.
    prop(game, "pictrueframe2_3811", "wheelsqueal").frame(60, gotoAndStop(1));

    game.clip("screw_3821")
        .frames({1, 83, 85}, stop)
        .frame(2, sound("screw"))
        .frame(30, parent().gotoAndPlay("picturefall"));

    game.clip("pictureframe_3818")
        .frame(1, stop, arm(Release, secondFace, child("screw").play()))
        .frame(74, sound("fallin"))
        .frame(83, sound("crash"))
        .frame(89, stop, arm(Release, thirdFace, safe.open()))
        .frame(106, sound("lidmove"))
        .frame(115, waitFor(Release, "playnowbutton4"))
        .frame(135, win(3), sound("boink"))
        .frame(171, gotoAndPlay("bounce"));

    keypadDisplay(game, "numebrsKEYPADSAFEBathroom_3843", Refusal::LocksInput,
                  steps(the("picture").gotoAndPlay("open"), root().gotoAndStop("t2stage07")));
}

}  // namespace chinup::ep2
