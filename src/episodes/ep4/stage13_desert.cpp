#include "episodes/common/words.h"

namespace chinup::ep4 {
namespace {

// The six carved stones of the temple wall, each with the socket it fits and the flag that says it
// sits there.
const char* const stones[] = {"part01pickup_2477", "part02pickup_2478", "part03pickup_2479",
                              "part04pickup_2480", "part05pickup_2481", "part06pickup_2482"};
const char* const sockets[] = {"epiece01all_2497", "epiece02all_2498", "ep03all_2499",
                               "epiece04all_2500", "epiece05all_2501", "epiece06all_2502"};

}  // namespace

// At noon in the sugar desert an old temple keeps its treasure. Six carved stones lie about the dunes;
// set each into the socket of its shape and turn the wheel, and the hidden door rises on its chain.
// Behind it wait a sun staff and a spade. Stand the staff in the altar and calm the blazing sun, and
// its beam, caught by the staff's crystal, marks where to dig.
void desertStage(Game& game) {
    std::vector<DropRule> rules;
    for (int number = 1; number <= 6; ++number)
        rules.push_back(drop(Item::named(numbered("desertpiece##", number)), numbered("piece##", number))
                            .then(gotoAndStop(2))
                            .usesUp());
    rules.push_back(drop("desertstaff", "statue").then(gotoAndPlay(2)).usesUp());
    // The spade digs where the beam points, and comes back after each of the first digs.
    rules.push_back(drop("desertspade", "laser").when(isFalse("holedone")).then(the("back").play()).keeps());

    const Names allSix = numbered("e##done", 1, 6);
    stage(game, 4, 13)
        .clears({"sundone", "staffin", "holedone"})
        .clears(allSix)
        .watcher("TWKLaser", isTrue({"sundone", "staffin"}), the("laser").play(), clear("staffin"))
        .handler(std::move(rules));

    for (int number = 1; number <= 6; ++number) {
        const std::string done = numbered("e##done", number);
        pickup(game, stones[number - 1], give(Item::named(numbered("desertpiece##", number))));
        game.clip(sockets[number - 1]).frame(1, stop, clear(done)).frame(2, sound("screw"), stop, set(done));
    }

    // Only with all six stones in place does the wheel's turn pull the door up; it rests there until
    // turned on once more. A turn with stones missing comes round to rest again.
    game.clip("egyptbuttonall_2494")
        .frame(1, waitFor(Release))
        .frame(2, sound("wheelsturn"))
        .frame(24, when(isTrue(allSix), the("secret").play(), stop))
        .frame(49, gotoAndStop(1));

    // Once open the door stays open: a further turn of the wheel finds it up and leaves it there, so
    // the staff and the spade behind it are not laid out a second time.
    idleProp(game, "doorforstaff_2503", "unlock").frame(52, stop).frame(53, stepBack);
    pickup(game, "staffpickup_2505", give("desertstaff"));
    pickup(game, "spadepickup_2504", giveNextTick("desertspade"));

    game.clip("egyptalter_2487")
        .frame(1, stop, clear("staffin"))
        .frame(2, sound("screw"))
        .frame(12, stop, set("staffin"));
    game.clip("sunraysdie_2461").frame(1, waitFor(Release), clear("sundone")).frame(20, stop, set("sundone"));
    prop(game, "rockeall2_2483", "crush").frame(17, stop);

    // Three digs: two small ones, then the spade sinks in, is gone, and the treasure comes up.
    game.clip("backegypt_2467")
        .frame(1, stop)
        .frames({2, 3}, stop, sound("dig"))
        .frame(4, set("holedone"), sound("dig"))
        .frame(7, sound("fallin"), takeAwayForGood("desertspade"))
        .frame(35, stop, win(14));
    game.clip("dirtfly_2468").frame(2, sound("dig")).frame(34, stop);
}

}  // namespace chinup::ep4
