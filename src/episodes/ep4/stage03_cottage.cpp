#include "episodes/common/words.h"

namespace chinup::ep4 {
namespace {

// The apples of the old tree, each with the frame on which it lies in the grass and the slot it fills.
// They fill the bar in crossed order, and any apple does in the basket.
struct Apple {
    const char* className;
    int onTheGround;
    Item item;
};

const Apple apples[] = {
    {"apple01_1811", 32, "apple05"}, {"apple02_1813", 57, "apple04"}, {"apple03_1808", 54, "apple02"},
    {"apple04_1814", 40, "apple01"}, {"apple05_1815", 57, "apple03"},
};

}  // namespace

// At dusk the bear who bakes for the castle lives in the cottage under the apple tree. Knock, and she
// puts out a basket; fill it with five apples, and she takes it in and bakes. Her window then shows
// what the apples became.
void cottageStage(Game& game) {
    std::vector<DropRule> intoTheBasket;
    for (const Apple& apple : apples) {
        intoTheBasket.push_back(drop(apple.item, "door")
                                    .when(isTrue("basketplaced"))
                                    .then(child("basket.basket.basket").nextFrame())
                                    .usesUp());
    }
    stage(game, 4, 3).clears({"applesdone", "basketplaced", "applesinhouse"}).handler(intoTheBasket);

    // The first tap shakes an apple down; it rolls to rest in the grass, and a second tap picks it up.
    for (const Apple& apple : apples) {
        game.clip(apple.className)
            .frame(1, waitFor(Release))
            .frame(2, sound("fallin"))
            .frame(apple.onTheGround, waitFor(Release, secondFace))
            .frame(apple.onTheGround + 1, give(apple.item), stop);
    }

    game.clip("knocker_1785")
        .frame(1, waitFor(Release))
        .frames({13, 24, 35}, sound("knock"))
        .frame(36, gotoAndStop(1), parent().play());

    // She opens, puts the basket out and shuts. A knock before the basket is full opens and shuts the
    // door again for nothing; the fifth apple opens it by itself, and she takes the basket in.
    game.clip("cottagedoor_1783")
        .frame(1, stop)
        .frame(2, sound("opendoor"))
        .frame(20, stop)
        .frame(21, sound("doorclose"))
        .frame("loop", stop)
        .frame(50, when(isTrue("applesdone"), child("basket").gotoAndPlay("grab"), stop))
        .frame(51, sound("doorclose"))
        .frame(59, when(isFalse("applesdone"), gotoAndStop("loop")))
        .frame(60, stop, the("chimney").play());

    game.clip("basketallani_1790")
        .frames({16, 42}, sound("crush"))
        .frame(21, set("basketplaced"))
        .frame(34, stop, parent().play())
        .frame(67, set("applesinhouse"), parent().play(), stop);

    game.clip("basket_1792").frame(1, clear("applesdone")).frames(span(2, 5), sound("splat"));
    counter(game, "basket_1792", 5, set("applesdone"), parent().parent().parent().gotoAndPlay("open"));

    // Before the basket is in, the window opens on an empty kitchen and shuts again.
    game.clip("windowonhouse_1819")
        .frame(1, waitFor(Release))
        .frame(2, sound("opendrawer"))
        .frame(20, when(isTrue("applesinhouse"), gotoAndPlay("done")))
        .frame(36, gotoAndStop(1))
        .frame(70, stop, win(4));
}

}  // namespace chinup::ep4
