#include "episodes/common/words.h"

namespace chinup::ep4 {

// A hedgehog wants to get home across the busy road below the castle, to the orchard behind the hedge.
// Its bubble shows what it waits for: a zebra crossing, and the hedge gate open. Tip the litter bin for
// a coat hanger, open the locked car with it and take the road brush from the boot, dip the brush in the
// white paint and paint three stripes across the road. The traffic stops short of the crossing, and with
// the gate open the hedgehog walks over.
void hedgehogStage(Game& game) {
    stage(game, 4, 7)
        .does(the("cab").letPointerThrough(), the("cab2").letPointerThrough())
        .clears({"crossingdone", "gatedone"})
        .handler({drop("roadbrush", "paint").then(play).turnsInto("roadbrushwhite"),
                  drop("hanger", "car").then(gotoAndPlay("open")).usesUp(),
                  drop("roadbrushwhite", "road").then(play).keeps()});

    // Both finds come into the bar on the tick after the tap.
    prop(game, "binall_2066", "fallin").frame(35, stop);
    pickup(game, "hangerall_2074", giveNextTick("hanger"));
    pickup(game, "brushpickup_2093", giveNextTick("roadbrush"));

    // Locked, the car only rattles. The hanger slips down the window and pops the boot.
    prop(game, "carparked_2089", "rattle")
        .frame(13, gotoAndStop(1))
        .frame("open", play)
        .frame(23, sound("bootopen"))
        .frame(45, stop);

    prop(game, "paintbucketall_2075", "screw").frame(32, gotoAndStop(1));
    prop(game, "hedgegateall_2062", "wheelsqueal")
        .frame(1, clear("gatedone"))
        .frame(20, stop, set("gatedone"));

    // A stripe a stroke. The last stroke takes the brush for good, even from the hand that holds it,
    // so that no fourth stroke can wipe the crossing away.
    game.clip("roadall_2064")
        .frame(1, stop, clear("crossingdone"))
        .frames({2, 9, 17}, sound("brush"))
        .frames({8, 16}, stop)
        .frame(17, takeAwayForGood("roadbrushwhite"))
        .frame(25, stop, set("crossingdone"), takeAwayForGood("roadbrushwhite"))
        .frame(26, stepBack);

    // The traffic keeps coming. Each car looks for the crossing once a pass, and once it is painted it
    // brakes and waits before the stripes instead.
    struct Car {
        const char* className;
        int looksAt;
        int loops;
        int stops;
    };
    for (const Car& car :
         {Car{"vehiclepassby_2085", 21, 115, 141}, Car{"vehiclepassby2_2078", 30, 143, 169}}) {
        game.clip(car.className)
            .frame(car.looksAt, when(isTrue("crossingdone"), gotoAndPlay("cabstop")))
            .frame(car.loops, gotoAndPlay(1))
            .frame(car.loops + 4, sound("brakes"))
            .frame(car.stops, stop);
    }
    game.clip("vehiclepassby_2085").frame(11, sound("carspass"));

    // A tap on the hedgehog shows its wish. With the crossing and the gate both there, it sets off: it
    // looks both ways, trots over the stripes and through the gate, and is safe on the far side.
    game.clip("hedgehogcross_2096")
        .frame(1, stop, arm(Release, firstFace, child("blob").play()))
        .frame(142, win(8))
        .frame(215, stop)
        .frame(216, stepBack);
    game.clip("blobhedge_2101")
        .frame(1, stop)
        .frame(2, sound("pop"), when(isTrue({"crossingdone", "gatedone"}), parent().play()))
        .frame(100, gotoAndStop(1));
}

}  // namespace chinup::ep4
