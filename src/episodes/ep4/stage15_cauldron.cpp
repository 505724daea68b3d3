#include "episodes/common/words.h"

namespace chinup::ep4 {
namespace {

// What the brew takes, as the scroll on the wall draws it. Each counter's frame k + 1 shows k in the
// pot; the right number keeps its flag true, one more spoils it, and its last frame steps back, so
// that more still only leaves it spoilt.
struct Ingredient {
    const char* counterClass;
    const char* counter;
    const char* flag;
    int rightCount;
    int frames;
};

const Ingredient ingredients[] = {
    {"eyeballscount_2637", "eyeballs", "eyeballsdone", 4, 7},
    {"poisondropscount_2638", "poisondrops", "poisondropsdone", 2, 7},
    {"featherscount_2636", "feathers", "feathersdone", 3, 6},
    {"chickenfeetcount_2639", "chickenfeet", "chickenfeetdone", 5, 8},
    {"flowersdone_2640", "flowers", "flowersdone", 1, 7},
};

const Names allRight = {"eyeballsdone", "poisondropsdone", "feathersdone", "chickenfeetdone", "flowersdone"};

// Something lands in the brew: it splashes, and the slate counts one more.
Step intoThePot(const std::string& counter) {
    return steps(the("cauldron.splash").play(), the(counter).nextFrame());
}

// The smoke of a spoilt brew leaves the pot empty: every count back to none, nothing right.
Step emptyThePot() {
    std::vector<Step> each{clear(allRight)};
    for (const Ingredient& ingredient : ingredients) each.push_back(the(ingredient.counter).gotoAndStop(1));
    return Step(std::move(each));
}

}  // namespace

// Midnight in the castle's sweet kitchen, where the old cauldron brews. The scroll on the wall tells
// what goes in: eyeballs from the pot, drops from the green bottle, feathers, chicken feet and a flower
// from the garden behind the locked door. Pick the cupboard's lock with the wire to find the door key,
// put in just the right number of each and stir: the brew's spirit rises and grows the monkey a
// banana. A wrong brew goes up in smoke and empties the pot.
void cauldronStage(Game& game) {
    stage(game, 4, 15)
        .clears(allRight)
        .handler({drop("smallwire", "cabinet").then(gotoAndPlay("open")).usesUp(),
                  drop("cauldronkey", "door").then(gotoAndPlay("open")).usesUp()});

    pickup(game, "wireforlock_2634", give("smallwire"));
    pickup(game, "xkeyall_2587", give("cauldronkey"));

    // Locked, the cupboard and the door rattle and settle. The wire picks the cupboard's lock and shows
    // the key; the key opens the door onto the garden, where the flower can then be picked.
    prop(game, "cabinetdoorall_2585", "rattle")
        .frame(20, gotoAndStop(1))
        .frame(42, play, sound("unlock"))
        .frame(69, stop);
    prop(game, "cauldrondoor_2589", "rattle")
        .frame(12, gotoAndStop(1))
        .frame(43, play, sound("unlock"), the("flowerarea").gotoAndStop(2))
        .frame(52, stop);

    for (const Ingredient& ingredient : ingredients) {
        const int spoilt = ingredient.rightCount + 2;
        game.clip(ingredient.counterClass)
            .frames(span(1, ingredient.frames - 1), stop)
            .frame(ingredient.rightCount + 1, set(ingredient.flag))
            .frame(spoilt, clear(ingredient.flag))
            .frame(ingredient.frames, stepBack);
    }

    // Each tap on a source sends one of its kind flying, to drop into the brew as the flight ends. The
    // jar of eyeballs has its lid to lift first.
    prop(game, "eyepot_2620", "lidmove")
        .frame(21, waitFor(Release, secondFace))
        .frame(22, sound("fallin"), play)
        .frame(46, intoThePot("eyeballs"))
        .frame(47, gotoAndStop("stop"));
    prop(game, "chickenfeetbowl_2623", "fallin")
        .frame(21, intoThePot("chickenfeet"))
        .frame(22, gotoAndStop(1));
    prop(game, "feathers_2607", "fallin").frame(25, intoThePot("feathers")).frame(26, gotoAndStop(1));
    game.clip("flowerallfly_2635")
        .frame(1, stop)
        .frame(2, waitFor(Release))
        .frame(3, sound("fallin"), play)
        .frame(27, intoThePot("flowers"))
        .frame(28, gotoAndStop(2));
    game.clip("xbottleall_2614")
        .frame(1, waitFor(Release))
        .frame(2, play)
        .frame(10, sound("poptube"))
        .frames({15, 54}, sound("fallin"))
        .frame(46, intoThePot("poisondrops"))
        .frame(84, gotoAndStop(1));

    game.clip("scrollrecipe_2611").frame(1, waitFor(Release)).frame(21, sound("fallin")).frame(27, stop);

    // The ladle stirs, and tastes the brew as it lifts: right, the pot glows and its spirit rises;
    // wrong, it goes up in smoke, and the ladle settles back to be tried again.
    game.clip("ladleall_2625")
        .frame(1, waitFor(Release))
        .frame(2, play)
        .frame(26, the("cauldron.splash").play())
        .frame(79, when(isTrue(allRight), the("cauldron").gotoAndPlay("done"), gotoAndPlay("done")))
        .frame(85, the("cauldron.smokepuff").play())
        .frame(106, gotoAndStop(1))
        .frame(123, play)
        .frame(150, stop);

    game.clip("smokepuffwrong_2604")
        .frame(1, stop)
        .frame(2, sound("explosiondeep"), play, emptyThePot())
        .frame(50, gotoAndStop(1));
    game.clip("splashmmovie_2603").frame(2, sound("watersplash")).frame(11, stop);
    game.clip("spirittt_2606").frame(2, sound("spirit")).frame(55, the("banana").play()).frame(104, stop);

    // The spirit's gift: a banana that grows out of the brew, bends and ripens for the monkey.
    game.clip("bananana_2628")
        .frame(1, stop)
        .frame(2, play, sound("growing"), sound("bowstretch"))
        .frame(95, stop, win(16));
    game.clip("banananangg_2630").frame(1, waitFor(Release));
}

}  // namespace chinup::ep4
