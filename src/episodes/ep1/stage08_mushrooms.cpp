#include "episodes/common/words.h"

namespace chinup {

// Pick all twenty mushrooms, in any order. Each is counted when it lands in the basket.
void mushroomsStage(Game& game) {
    stage(game, 1, 8);

    game.clip("mushroompicked_4345")
        .frame(1, waitFor(Release))
        .frame(2, sound("pop"))
        .frame(18, stop, the("mushroombasket").nextFrame());

    counter(game, "basketfull_4347", 20, win("save8", 9));
}

}  // namespace chinup
