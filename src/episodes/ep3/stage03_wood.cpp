#include "episodes/common/words.h"

namespace chinup::ep3 {

// Three logs to split for the stove. Lay a log on the stump and bring the axe down on it; every
// chop leaves two chunks, and six chunks fill the basket.
void woodStage(Game& game) {
    const auto log = [](Item item) {
        return drop(item, "stump").when(isFalse("woodonstump")).then(play).usesUp();
    };
    stage(game, 3, 3)
        .clears("woodonstump")
        .handler({log("wood1"), log("wood2"), log("wood3"),
                  drop("woodaxe", "stump").when(isTrue("woodonstump")).then(play).usesUp()});

    pickup(game, "woodpickup_2818", giveNextTick("wood1"));
    pickup(game, "woodpickup2_2819", giveNextTick("wood2"));
    pickup(game, "woodpickup3_2836", giveNextTick("wood3"));
    pickup(game, "axeall_2837", give("woodaxe"));

    // Three times: bare, a log laid on, the chop. The axe comes back after the first two.
    ClipClass stump = game.clip("stumpon_2821").frame(1, stop).frame(211, stop);
    for (const int bare : {1, 55, 109}) {
        stump.frame(bare + 1, stop, set("woodonstump"), sound("knock")).frame(bare + 20, sound("axe"));
        if (bare > 1) stump.frame(bare, stop, clear("woodonstump"), give("woodaxe"));
    }

    // A chunk flies into the basket. Two may land in one tick, so each steps the basket on by
    // itself rather than setting it playing.
    game.clip("woodpiece1_2834")
        .frame(1, waitFor(Release))
        .frame(2, sound("fallin"))
        .frame(23, stop, the("basket").nextFrame());

    game.clip("woodbasket_2838").frames(span(2, 7), sound("knock"));
    counter(game, "woodbasket_2838", 6, win(4));

    prop(game, "bushesall_2812", "branchrustle").frame(20, stop);
}

}  // namespace chinup::ep3
