#include "episodes/common/words.h"

namespace chinup::ep1 {

// Pick all twenty mushrooms, in any order. Each is counted when it lands in the basket.
void mushroomsStage(Game& game) {
    stage(game, 1, 8);

    prop(game, "mushroompicked_4345", "pop").frame(18, stop, the("mushroombasket").nextFrame());

    counter(game, "basketfull_4347", 20, win(9));
}

}  // namespace chinup::ep1
