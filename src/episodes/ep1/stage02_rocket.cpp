#include "episodes/common/words.h"

namespace chinup::ep1 {

// Take a match from the box, strike it on the side and light the rocket.
void rocketStage(Game& game) {
    stage(game, 1, 2)
        .handler({drop("match", "matchbox").then(gotoAndPlay("light")).usesUp(),
                  drop("matchlit", "rocket").then(gotoAndPlay(2)).usesUp()});

    prop(game, "matchbox_4225", "matchboxopen")
        .frame(20, waitFor(Release, secondFace))
        .frame(21, give("match"), stop)
        .frame("light", sound("match"))
        .frame(49, give("matchlit"), stop);

    idleProp(game, "rocketbody_4231", "fuse")
        .frame(41, sound("fireworkgo"))
        .frame(95, sound("fireworkgood"))
        .frame(109, stop, win(3));
}

}  // namespace chinup::ep1
