#include "episodes/common/words.h"

namespace chinup::ep2 {

// Pump up both of the monster truck's tyres, or it crashes into the ramp instead of jumping off it.
void truckStage(Game& game) {
    // A quick hand can keep the pump after the second tyre; there is no third to fill.
    stage(game, 2, 11)
        .clears({"lefttyredone", "righttyredone", "truckbusy"})
        .handler({drop("pintyre", "truck")
                      .when(isFalse({"truckbusy", "righttyredone"}))
                      .then(set("truckbusy"), child("truck").play())
                      .keeps()});

    pickup(game, "pinpickup_3923", give("pintyre"));

    // The scene holds the tyres, and the tyres carry the body; each of the three is named `truck`.
    const Target scene = the("truck");
    const Step startEngine = when(isFalse("truckbusy"), play, child("truck.truck").play(), set("truckbusy"));
    game.clip("truckscene_3924")
        .frame(1, stop, clear("truckbusy"), listen(child(firstFace), Press, "playNow", startEngine))
        .frame(2, stop)
        .frames({39, 129}, child("dent").gotoAndPlay(2))
        .frames({92, 192}, gotoAndStop("14start"))
        .frame(248, stop, win(7));

    const Step pumped = steps(clear("truckbusy"), stop, scene.gotoAndStop("14start"));
    game.clip("Truckall_3925")
        .frame(1, stop)
        .frames({2, 31}, sound("tyreair"))
        .frame(30, set("lefttyredone"), pumped)
        .frame(31, takeAway("pintyre"))
        .frame(60, set("righttyredone"), pumped);

    idleProp(game, "truckbod_3927", "truckstart")
        .frame(15, either(isFalse("lefttyredone"), scene.gotoAndPlay("14drive"),
                          either(isFalse("righttyredone"), scene.gotoAndPlay("14drive2"),
                                 scene.gotoAndPlay("14drive3"))));

    game.clip("dentfore_3933").frames({1, 13}, stop).frame(2, sound("crash"));

    game.clip("binall_3913")
        .frame(1, waitFor(Release))
        .frames({2, 17}, sound("knock"))
        .frame(16, waitFor(Release, secondFace))
        .frame(51, waitFor(Release, thirdFace))
        .frame(52, sound("screech"))
        .frame(72, sound("crash"))
        .frame(99, stop);
}

}  // namespace chinup::ep2
