#include <array>

#include "episodes/common/words.h"

namespace chinup::ep3 {
namespace {

/// The face that each stone must show, in order: the signs carved over the door, as the scene draws
/// them from the same list.
constexpr std::array rightFaces{3, 1, 4, 2, 4, 2};
constexpr std::array blockNumbers{3082, 3085, 3086, 3087, 3088, 3089};

}  // namespace

// Turn the six stones in front of the old bell-founder's vault to the signs over its door, then pull
// the lever: the door grinds open on his last and biggest bell.
void tombStage(Game& game) {
    const Lock stone = steppingLock(4, "lightswitch");
    const Names right = numbered("puzzlebit##", 1, 6);
    for (int n = 1; n <= 6; ++n) {
        lockPiece(game, stone, numbered("blockpuzzle##_", n) + std::to_string(blockNumbers[n - 1]),
                  right[n - 1], rightFaces[n - 1]);
    }

    stage(game, 3, 9).clears(right);

    prop(game, "leverbuttonall_3092", "buttonclunk")
        .frame(20, when(isTrue(right), the("tombdoor").play(), set("busy"), stop))
        .frame(40, gotoAndStop(1));

    game.clip("tombdoorall_3090").frame(1, stop).frame(2, sound("rubbingrock")).frame(100, stop, win(10));
}

}  // namespace chinup::ep3
