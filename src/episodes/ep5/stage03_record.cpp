#include "episodes/common/words.h"

namespace chinup::ep5 {

// The temple keeper's old record is locked in a box in the dark closet of his hut. Switch on the
// closet's light, and its doors show the box's numbers; open it, set the three dials, put the record
// on the wind-up player and crank it, and the hut dances.
void recordStage(Game& game) {
    const Names dials = {"record01done", "record02done", "record03done"};
    const StageSetup setup =
        stage(game, 5, 3)
            .clears(dials)
            .clears("recordon")
            .watcher("TWKRecordNumbers", isTrue(dials), root().gotoAndStop("t5stage04continue"),
                     the("closet.box.lid").play(), clear("record03done"))
            .handler({drop("record", "recordplayer").then(child("recordtable").gotoAndStop(2)).usesUp()});
    const CloseUp lock =
        CloseUp(setup, "t5stage04puzzle", "t5stage04continue").leftBy("Backbuttonalltwk5scene04_1000");

    game.clip("closetinside_991")
        .frame(1, waitFor(Release))
        .frame(2, waitFor(Release, secondFace), sound("lightswitch"))
        .frame(3, sound("screw"))
        .frame(51, stop);
    game.clip("lidboxall_995")
        .frame(1, stop, arm(Release, firstFace, lock.open()))
        .frame(2, sound("unlock"))
        .frame(23, stop)
        .frame(24, stepBack);
    pickup(game, "recordpickup_997", giveNextTick("record"));

    // The close-up of the lid: a press on a dial turns it one number on.
    const Step turn = sound("screw");
    game.clip("lockpuzzlerecord_1004")
        .frame(1, stop, arm(Release, firstFace, child("button01").play(), turn),
               arm(Release, secondFace, child("button02").play(), turn),
               arm(Release, thirdFace, child("button03").play(), turn));
    struct Dial {
        const char* className;
        const char* flag;
        int right;
    };
    for (const Dial& dial :
         {Dial{"buttonallboxlock_1005", "record01done", 8}, Dial{"buttonallboxlock2_1007", "record02done", 3},
          Dial{"buttonallboxlock3_1008", "record03done", 6}})
        // A dial shown afresh stands on 1, whatever it stood on at the last visit, and so does its flag.
        game.clip(dial.className)
            .frames(span(1, 9), stop)
            .frame(1, clear(dial.flag))
            .frame(dial.right, set(dial.flag))
            .frame(dial.right % 9 + 1, clear(dial.flag));

    game.clip("recordholderall_987")
        .frame(1, clear("recordon"), stop)
        .frame(2, stop, set("recordon"), sound("splat"))
        .frame(3, stop, sibling("head").play());
    // One turn of the crank; with a record on, it winds the player and keeps turning.
    prop(game, "recordhandleall_978", "wheelsqueal")
        .frame(40, either(isTrue("recordon"), sibling("recordtable").nextFrame(), gotoAndStop(1)))
        .frame(79, gotoAndPlay("loop"));
    game.clip("recordhead_982").frame(1, stop).frame(2, sound("franticrecord")).frame(158, stop, win(3));
}

}  // namespace chinup::ep5
