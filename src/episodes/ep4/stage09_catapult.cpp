#include "episodes/common/words.h"

namespace chinup::ep4 {

// The grumpy king of the nougat fort has kept the monkey's kite. Find three rocks, one of them behind the
// bushes, roll the old catapult out, wind its arm down with the winch, lay a rock in its bucket and pull
// the lever. Three hits bring the walls down, and the king waves his white flag.
void catapultStage(Game& game) {
    std::vector<DropRule> rocks;
    for (const char* rock : {"catarock01", "catarock02", "catarock03"})
        rocks.push_back(drop(Item::named(rock), "catapult")
                            .when(isFalse("rockon"))
                            .then(child("arm").gotoAndStop(2))
                            .usesUp());
    stage(game, 4, 9).clears({"armdown", "rockon"}).handler(std::move(rocks));

    // The rocks fill the bar crosswise; any of them flies.
    pickup(game, "rockpickup01_2280", give("catarock02"));
    pickup(game, "rockpickup02_2282", give("catarock03"));
    pickup(game, "rockpickup03_2286", give("catarock01"));
    prop(game, "bushesfore_2283", "bushes").frame(20, stop);

    // Rolled out, the catapult waits with its arm up. The winch pulls the arm down until the latch holds
    // it; the lever lets it fly, and after every shot it must be wound again.
    game.clip("catapultall_2288")
        .frame(1, waitFor(Release), clear({"armdown", "rockon"}))
        .frame(3, sound("wheelsturn"))
        .frame(73, sound("wheelsqueal"))
        .frame(117, sound("bootopen"))
        .frame("ready", waitFor(Release, secondFace))
        .frame(130, sound("platformfast"), sound("bowstretch"))
        .frame(196, sound("unlock"))
        .frame(198, stop, set("armdown"))
        .frame("shoot", sound("ak47"), clear("armdown"))
        .frame(206, when(isTrue("rockon"), child("arm").gotoAndStop(1), child("rock").play()))
        .frame(214, gotoAndStop("ready"));
    game.clip("catapultarm_2289").frame(1, stop).frame(2, stop, set("rockon"));
    game.clip("rockplace_2291").frame(2, sound("screw")).frame(8, stop);
    game.clip("levercataall_2301")
        .frame(1, waitFor(Release))
        .frame(2, sound("clunkgood"))
        .frame(10, when(isTrue("armdown"), parent().gotoAndPlay("shoot")))
        .frame(20, gotoAndStop(1));

    // Three flights on one timeline, each leaving the rock resting out of sight until the next shot.
    game.clip("rockfly_2300")
        .frame(1, stop)
        .frames({2, 32, 63}, clear("rockon"), sound("fallin"))
        .frames({26, 56, 85}, the("castle").play())
        .frames({31, 62, 92}, stop)
        .frame(93, stepBack);

    // A hit a frame: each frame of the castle shows one more piece knocked off.
    game.clip("castle_2209").frames(span(1, 5), stop).frame(6, stepBack);
    struct Crumble {
        const char* className;
        int falls;
        int crashes;
        int rests;
    };
    for (const Crumble& crumble :
         {Crumble{"castlecrumble01_2213", 16, 30, 61}, Crumble{"castlecrumble02_2242", 15, 27, 66},
          Crumble{"castlecrumble03_2256", 10, 22, 44}}) {
        game.clip(crumble.className)
            .frame(crumble.falls, sound("fallin"))
            .frame(crumble.crashes, sound("crash"))
            .frame(crumble.rests, stop);
    }
    game.clip("castlecrumble03_2256").frame(44, parent().play());
    game.clip("ROCKS_2227").frame(2, sound("rockscrumble")).frame(69, stop);

    // Out of the rubble the king climbs, and gives up.
    game.clip("kingallsurrender_2272").frame(2, sound("fallin")).frame(20, stop, win(10));
}

}  // namespace chinup::ep4
