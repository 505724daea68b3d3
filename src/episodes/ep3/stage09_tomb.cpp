#include "episodes/common/words.h"

namespace chinup::ep3 {

// Turn the six stones in front of the old bell-founder's vault to the signs over its door, then pull
// the lever: the door grinds open on his last and biggest bell.
void tombStage(Game& game) {
    // Each stone's right face is the sign above it, as the scene draws them from the same list:
    // star, flake, moon, bell, moon, bell.
    lockPieces(game, steppingLock(4, "lightswitch"),
               {{"blockpuzzle01_3082", "puzzlebit01", 3},
                {"blockpuzzle02_3085", "puzzlebit02", 1},
                {"blockpuzzle03_3086", "puzzlebit03", 4},
                {"blockpuzzle04_3087", "puzzlebit04", 2},
                {"blockpuzzle05_3088", "puzzlebit05", 4},
                {"blockpuzzle06_3089", "puzzlebit06", 2}});
    const Names right = numbered("puzzlebit##", 1, 6);

    stage(game, 3, 9).clears(right);

    prop(game, "leverbuttonall_3092", "buttonclunk")
        .frame(20, when(isTrue(right), the("tombdoor").play(), set("busy"), stop))
        .frame(40, gotoAndStop(1));

    game.clip("tombdoorall_3090").frame(1, stop).frame(2, sound("rubbingrock")).frame(100, stop, win(10));
}

}  // namespace chinup::ep3
