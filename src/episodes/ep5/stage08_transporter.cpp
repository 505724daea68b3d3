#include "episodes/common/words.h"

namespace chinup::ep5 {
namespace {

// Both ramps of the transporter: a play moves a resting ramp to its other end, and the flag is true only
// while it rests there, lowered.
void ramp(Game& game, const std::string& className, const std::string& flag) {
    game.clip(className)
        .frame(1, stop, clear(flag))
        .frame(2, sound("screw"))
        .frame(18, stop, set(flag))
        .frame(19, clear(flag), sound("screw"))
        .frame(35, gotoAndStop(1));
}

}  // namespace

// Night at the car park below the temple. Five little cars want a ride on the big transporter, two on
// its top deck and three below. Open the control box, lower the ramps, and send each car up in turn:
// the truck drives off with all five, and the monkey with a smile.
void transporterStage(Game& game) {
    stage(game, 5, 8).clears({"plattop", "carpos01", "carpos02", "carpos03", "carpos04", "carpos05"});

    // The cars come one at a time: each that parks lets the next one drive in.
    ClipClass sequence = game.clip("carnumbers2_1228");
    for (int n = 1; n <= 5; ++n) sequence.frame(n, stop, parent()[numbered("car##", n)].play());
    sequence.frame(6, stop, clear("busy"), the("tbuttonsall").gotoAndPlay("out"), parent().play(),
                   parent()["plattopg"].gotoAndPlay(19), parent()["platbotg"].gotoAndPlay(19));

    const Step parked = parent()["carnumbers"].play();
    game.clip("carsontruckall_1217")
        .frame(1, stop)
        .frame(18, sound("brakes"))
        .frame("start", stop, arm(Release, firstFace, play), clear("busy"))
        .frame(21, set("busy"))
        .frame(22, sound("carspass"))
        // A car that cannot go on rolls back and waits for the next try.
        // The ramp's foot: with the bottom ramp up, there is no way on.
        .frame(38, when(isFalse("platbot"), gotoAndPlay("return01")))
        // The fork: up the top ramp, or on along the lower deck, unless that deck is full.
        .frame(50, when(isFalse("plattop") && isTrue("carpos05"), gotoAndPlay("return02")),
               when(isTrue({"plattop", "carpos02"}), gotoAndPlay("return02")),
               when(isFalse({"plattop", "carpos05"}), gotoAndPlay("level01")))
        .frame(80, when(isTrue("carpos01"), gotoAndStop("pos02")))
        .frame(98, sound("brakes"))
        .frame(103, parked, set("carpos01"))
        .frame(105, stepBack)
        .frame("pos02", sound("brakes"), set("carpos02"), parked, stop)
        .frame(142, sound("brakes"))
        .frame(144, gotoAndStop("start"))
        .frame(165, gotoAndPlay("return01"))
        .frame(192, sound("carspass"))
        .frame(196, when(isTrue("carpos04"), gotoAndStop("pos05")))
        .frame(210, when(isTrue("carpos03"), gotoAndStop("pos04")))
        .frame(226, sound("brakes"))
        .frame(230, stop, set("carpos03"), parked)
        .frame("pos04", sound("brakes"), stop, parked, set("carpos04"))
        .frame("pos05", sound("brakes"), stop, parked, set("carpos05"));

    ramp(game, "truckplatalltop_1224", "plattop");
    ramp(game, "truckplatallbottom_1227", "platbot");

    game.clip("tbuttonsall_1230")
        .frame(1, waitFor(Release))
        .frame(19, stop,
               arm(Release, secondFace, child("tbuttons.button01").play(), the("truck.plattopg").play()),
               arm(Release, thirdFace, child("tbuttons.button02").play(), the("truck.platbotg").play()))
        .frame(31, stop);
    game.clip("truckbuttonani_1232").frame(1, stop).frame(2, sound("buttonpress"));

    game.clip("trucktransall_1216")
        .frame(1, stop)
        .frame(2, sound("truckstart"))
        .frame(114, stop, banner().play(), mood(9), saveStage);
}

}  // namespace chinup::ep5
