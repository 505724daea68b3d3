#include <array>
#include <string>

#include "episodes/common/words.h"

namespace chinup::ep1 {
namespace {

struct PopUp {
    int frame;
    int hole;
};

constexpr std::array<PopUp, 9> popUps{
    {{2, 1}, {21, 9}, {42, 8}, {59, 4}, {80, 3}, {107, 7}, {131, 2}, {160, 6}, {189, 5}}};

}  // namespace

// Nine moles are making off with the carrots. Bop each of them once.
void molesStage(Game& game) {
    stage(game, 1, 12);

    for (const auto [frame, hole] : popUps) {
        game.clip("moleplay_4431").frame(frame, the("mole" + std::to_string(hole) + "graphic").play());
    }

    idleProp(game, "moleinhole_4416", "boink")
        .frame(7, arm(Press, firstFace, gotoAndPlay("moledead")))
        .frame(48, gotoAndStop(1))
        .frame(56, sound("splat"), sound("break2"))
        .frame(63, stop, the("mole").nextFrame())
        // When its turn comes round again, a bopped mole sleeps through it.
        .frame(66, stepBack);

    counter(game, "moledone_4433", 9, win(13), the("moleplay").stop());
}

}  // namespace chinup::ep1
