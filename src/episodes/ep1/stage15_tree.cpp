/*
 * Lets ornaments be hung once the tree stands, and wins when all seven flags are set. Dropping the
 * tree sends the pot to frame 2, which sets `treeinpot`, the condition of every ornament's rule.
 */
#include "episodes/common/words.h"

namespace chinup::ep1 {

// Stand the tree in its pot, then hang the seven ornaments on it in any order.
void treeStage(Game& game) {
    const char* const ornamentPickups[] = {"startreeall_4481",   "tinsel2all_4485", "blueballall_4486",
                                           "yellowballall_4482", "tinsel3all_4487", "tinsel1all_4484",
                                           "redballall_4483"};

    pickup(game, "tree_4467", give("xmastree"));
    std::vector<DropRule> drops{drop("xmastree", "pot").then(gotoAndStop(2)).usesUp()};

    // The position in the list ties the names together: the third, `blueballall_4486`, gives
    // `xmas03`, turns `ornament03` to frame 2 and sets `ornamentdone03`.
    for (int number = 1; const char* className : ornamentPickups) {
        const Item ornament = Item::named(numbered("xmas##", number));
        pickup(game, className, give(ornament));
        drops.push_back(drop(ornament, "pot")
                            .when(isTrue("treeinpot"))
                            .then(child(numbered("ornament##", number)).gotoAndStop(2))
                            .usesUp()
                            .then(set(numbered("ornamentdone##", number))));
        ++number;
    }

    // The 7 must match the list of pickups: a smaller number would win early, and a larger one
    // would wait for a flag that no drop sets.
    const Names ornamentsHung = numbered("ornamentdone##", 1, 7);
    stage(game, 1, 15)
        .clears("treeinpot")
        .clears(ornamentsHung)
        .watchOnce("TWKxmastree", isTrue(ornamentsHung), win(16), clear("ornamentdone01"),
                   root().gotoAndStop("stage15done"))
        .handler(drops);

    game.clip("pot2_4470").frames({1, 2}, stop).frame(2, sound("branchrustle"), set("treeinpot"));
    for (const char* place : {"orment01place_4473", "ornament04place_4476"})
        game.clip(place).frames({1, 2}, stop).frame(2, sound("branchrustle"));
}

}  // namespace chinup::ep1
