#include "episodes/common/words.h"

namespace chinup::ep4 {

// The little train to the castle waits up the line. Swing both gates off the rails and set the
// crossing lights ringing, and it comes through; the monkey has waited all morning to wave at it.
void crossingStage(Game& game) {
    stage(game, 4, 1)
        .clears({"gate01done", "gate02done", "lightsdone"})
        .watcher("TWKTrain", isTrue({"gate01done", "gate02done", "lightsdone"}), the("train").play(),
                 clear("lightsdone"));

    // A gate counts as open from the moment it starts to swing, and latches open.
    for (const auto& [gate, flag] :
         {std::pair{"railgateall_1758", "gate01done"}, {"railgateall2_1735", "gate02done"}}) {
        prop(game, gate, "wheelsqueal")
            .frame(1, clear(flag))
            .frame(2, set(flag))
            .frame(29, stop, sound("unlock"));
    }

    // The lights count from their first flash, and ring eight times; they go on flashing at rest.
    game.clip("trainlights_1754")
        .frame(1, waitFor(Release), clear("lightsdone"))
        .frame(2, set("lightsdone"))
        .frames({3, 20, 39, 56, 73, 90, 107, 127}, sound("crossingbell"))
        .frame(144, stop);

    // It comes round the hill, whistles, and keeps on passing, wagon after wagon, behind the banner.
    game.clip("trainall_1739")
        .frame(1, stop)
        .frame(21, sound("trainhorn"))
        .frame(116, win(2))
        .frame(129, gotoAndPlay("loop"));
}

}  // namespace chinup::ep4
