/*
 * Chains clips together through dropped items and the flags wrongdial and clowndone. The cord
 * readies the telephone, lifting the receiver opens a close-up with the dial, and a right number
 * closes it and plays the clown, which sets clowndone. The door needs the clownkey to unlock and
 * clowndone to reach its winning frame, and the two can be earned in either order.
 */
#include "episodes/common/words.h"

namespace chinup::ep2 {

namespace {

// The phone rests on frame 59 while the close-up is open. Playing on from there reaches frame 74,
// which returns it to cordplace while phonedone is false, ready to be lifted again.
Step putDown() { return the("phoneg").play(); }

void addHidingPlaces(Game& game) {
    prop(game, "drawer2_3948", "opendrawer")
        .frame(44, waitFor(Release, secondFace))
        .frame(45, sound("closedrawer"))
        .frame(68, gotoAndStop(1));
    pickup(game, "keyobject_3950", giveNextTick("clownkey"), Press);

    game.clip("postercover_3961")
        .frame(1, waitFor(Release))
        .frame(17, waitFor(Release, secondFace))
        .frame(45, waitFor(Release, thirdFace))
        .frames({2, 18, 46}, sound("tear"))
        .frame(71, stop);
    pickup(game, "cabel_3946", giveNextTick("cord"), Press);
}

void addPhone(Game& game, const CloseUp& call) {
    game.clip("phoneall_3956")
        .frame(1, waitFor(Release))
        .frames({2, 25, 51, 60}, sound("phone"))
        .frame(39, gotoAndStop(1))
        .frame("cordplace", waitFor(Release, secondFace), sound("phonepickup2"))
        .frame(59, stop, call.open(), sound("phonetone"))
        .frame(74, either(isFalse("phonedone"), gotoAndStop("cordplace"), stop));
}

// Nine keys in a row, each a digit of the clown's number, put the call through.
void addDial(Game& game, const CloseUp& call) {
    const Step hangUp = steps(putDown(), call.close());
    // Each key moves the dial on one frame, right or wrong. A wrong third key lands it on frame 4
    // with wrongdial set, which hangs up at once; a wrong ninth is caught on frame 10.
    game.clip("phonenumbers_3988")
        .frame(1, stop)
        .frames(span(2, 9), stop, when(isTrue("wrongdial"), hangUp))
        .frame(10, either(isFalse("wrongdial"), gotoAndPlay("done"), steps(stop, hangUp)))
        .frame(46, sound("phonering"))
        .frame(84, sound("phonepickup2"))
        .frame(117, sound("phonevoice"))
        .frame(152, the("bell").play(), the("clown").play(), call.close());

    // Only the first pair is spelt out, as it gives the list its element type.
    for (const auto& [className, digit] : {std::pair{"playbuttonphone0_4014", "zero"},
                                           {"playbuttonphone2_4016", "two"},
                                           {"playbuttonphone5_4017", "five"},
                                           {"playbuttonphone6_4018", "six"},
                                           {"playbuttonphone8_4015", "eight"},
                                           {"playbuttonphone9_4019", "nine"}}) {
        game.clip(className).frame(
            1, stop, arm(Release, firstFace, sound("dial"), sibling(digit).play(), parent().play()));
    }
    game.clip("buttpressall00_3989")
        .frame(1, stop, arm(Release, firstFace, set("wrongdial"), parent().play(), sound("dial"), play))
        .frame(10, gotoAndStop(1));
}

void addDoor(Game& game) {
    idleProp(game, "bellall_3953", "doorbell").frame(43, gotoAndStop(1));
    game.clip("Clownon_off_3964").frame(1, stop).frame(2, stop, set("clowndone"));

    // Opened before clowndone is set, the door runs past frame 58, shuts, and waits at its door
    // label for another release. Afterwards frame 58 jumps to done and skips the closing.
    game.clip("door2_3981")
        .frame(1, waitFor(Release))
        .frames({2, 148}, sound("rattle"))
        .frame(13, gotoAndStop(1))
        .frame("unlock", play, sound("unlock"))
        .frame("door", waitFor(Release, secondFace))
        .frame(33, sound("opendoor"))
        .frame(58, when(isTrue("clowndone"), gotoAndPlay("done")))
        .frame(66, sound("doorclose"))
        .frame(80, gotoAndStop("door"))
        .frame(174, stop, win(8));
}

}  // namespace

// Plug in the telephone, ring the clown on the poster, and unlock the door to let him in.
void phoneStage(Game& game) {
    const StageSetup setup = stage(game, 2, 12)
                                 .clears({"phonedone", "wrongdial", "clowndone"})
                                 .handler({drop("clownkey", "door").then(gotoAndStop("unlock")).usesUp(),
                                           drop("cord", "phoneg").then(gotoAndStop("cordplace")).usesUp()});
    // The dial itself never clears wrongdial, and a value left from a failed call would hang up on
    // the first key of the next.
    const CloseUp call = CloseUp(setup, "t2stagephone", "t2stage12continue")
                             .clears("wrongdial")
                             .leftBy("Backbuttonallclownn_3987", putDown());

    addHidingPlaces(game);
    addPhone(game, call);
    addDial(game, call);
    addDoor(game);
}

}  // namespace chinup::ep2
