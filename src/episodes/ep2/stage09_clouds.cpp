#include "episodes/common/words.h"

namespace chinup::ep2 {

// Eleven rain clouds hang over the park, and each poke sends one packing.
void cloudsStage(Game& game) {
    stage(game, 2, 9)
        .does(the("rain").letPointerThrough())
        .subFrame(game.frameOf("t2stage09") + 1)
        .does(win(5));

    game.clip("couldbutton_3876").frame(1, stop, arm(Press, firstFace, parent().play(), sound("fallin")));

    game.clip("cloudsmove_3869")
        .frames({1, 37, 78, 120, 163, 204, 240, 285, 325, 364, 395}, stop)
        // The last cloud takes the monkey's own shower with it.
        .frame(396, the("rain").play())
        .frame(440, stop, root().play());
}

}  // namespace chinup::ep2
