#include "episodes/common/words.h"

namespace chinup::ep3 {

// The garden door is locked and a bush has grown over its lock. Break the boulder with the pick to
// free the clippers inside, cut the bush away and turn the key.
void doorStage(Game& game) {
    std::vector<DropRule> rules;
    for (int bush = 1; bush <= 11; ++bush)
        rules.push_back(drop("clippers", "bushes" + std::to_string(bush)).then(gotoAndStop(2)).keeps());
    rules.push_back(drop("pick", "rock").then(play).usesUp());
    rules.push_back(drop("bushkey", "door").when(isTrue("smallbushdone")).then(play).usesUp());
    stage(game, 3, 4).clears("smallbushdone").handler(std::move(rules));

    pickup(game, "icepickall_2859", give("pick"));
    pickup(game, "clippersbutton_2886", giveNextTick("clippers"));
    pickup(game, "keypickup_2850", give("bushkey"));

    // Five blows; the pick comes back after each but the last, which splits the boulder open.
    ClipClass rock = idleProp(game, "rockbreak_2876", "crush");
    for (const int blow : {20, 40, 59, 78}) rock.frame(blow, sound("crush"));
    for (const int rest : {19, 39, 58, 77}) rock.frame(rest, stop, give("pick"));
    rock.frame(95, stop);

    game.clip("bushcutfinal_2871").frame(1, stop).frame(2, stop, set("smallbushdone"));
    game.clip("clipperscursor_2858").frame(2, sound("scissors")).frame(28, stop);
    game.clip("leavesdisperse2_2875").frame(2, sound("branchrustle")).frame(21, stop);

    prop(game, "rock01turn_2865", "crush").frame(37, stop);
    prop(game, "rock02turn_2868", "crush").frame(42, stop);

    // The clippers leave with the win, also from the hand that still holds them.
    idleProp(game, "door_2842", "unlock").frame(30, stop, win(5), takeAwayForGood("clippers"));
}

}  // namespace chinup::ep3
