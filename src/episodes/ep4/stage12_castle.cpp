#include "episodes/common/words.h"

namespace chinup::ep4 {

// The gate of the nougat castle on a misty autumn morning: the doors are shut and the monkey is left
// outside. Pull the axe out of the chopping block, break the shed's padlock for a wheel, fell the
// tree for a log, mend the cart and load it, and roll it at the doors as a ram.
void castleStage(Game& game) {
    stage(game, 4, 12)
        .clears({"castlelogin", "castlelogdone"})
        .handler({drop("castleaxe", "tree").when(isFalse("castlelogdone")).then(play).usesUp(),
                  drop("castlewheel", "cart").then(gotoAndPlay("wheelon")).usesUp(),
                  drop("castlelog", "cart").then(child("cart").play()).usesUp(),
                  drop("castleaxe", "lock").then(gotoAndPlay("break")).usesUp()});

    // The first tap wrenches the axe out of the block, the second takes it.
    game.clip("axeall_2441")
        .frame(1, waitFor(Release))
        .frame(2, sound("crush"))
        .frame(28, waitFor(Release, secondFace))
        .frame(29, stop, giveNextTick("castleaxe"));

    // Three chops, the axe handed back after each; the third fells the tree, and its trunk is the log.
    game.clip("tree01_2443")
        .frame(1, stop)
        .frames({8, 25, 42, 56}, sound("axe"))
        .frames({18, 35}, stop, give("castleaxe"))
        .frame(53, give("castleaxe"), set("castlelogdone"))
        .frame(62, sound("fallin"))
        .frame(79, waitFor(Release))
        .frame(80, stop, giveNextTick("castlelog"))
        .frame(85, stepBack);

    // The padlock rattles while it holds. Broken, it frees the hasp and the shed door swings open.
    prop(game, "lockallcopy_2438", "rattle")
        .frame(27, gotoAndStop(1))
        .frame(35, sound("break2"))
        .frame(55, stop, the("sheddoor").play(), the("buckle").play(), give("castleaxe"));
    // The door stays open when the lock is broken again, and its wheel is given once.
    game.clip("sheddoorall_2435")
        .frame(1, stop)
        .frame(2, sound("opendoor"))
        .frame(13, waitFor(Release, secondFace))
        .frame(14, stop, once(giveNextTick("castlewheel")))
        .frame(15, stepBack);

    // The cart rocks on its bare axle until the wheel is on. Then it waits, and a tap rolls it at the
    // doors: with the log it bursts them open, without it bounces back. The doors open only if the
    // log was in at the moment of the blow, and otherwise the cart always comes back.
    game.clip("cartlogall_2452")
        .frame(1, waitFor(Release))
        .frame(2, sound("crush"))
        .frame(42, gotoAndStop(1))
        .frame(50, sound("fallin"))
        .frame(66, child("wheel").play())
        .frame("start", stop, when(isTrue("castlelogin"), child("cart").gotoAndStop("done")),
               arm(Release, secondFace, play))
        .frame(70, when(isTrue("castlelogin"), child("cart").gotoAndStop("done")), sound("wheelsqueal"))
        .frame(112,
               either(isTrue("castlelogin"), steps(self().set("rammed"), the("doors").gotoAndPlay("open")),
                      self().clear("rammed")))
        .frame(114, when(self().isFalse("rammed"), gotoAndPlay("bounce")))
        .frame(121, stop, takeAwayForGood("castleaxe"))
        .frame(132, the("doors").play(), sound("crash"))
        .frame(177, gotoAndStop("start"));
    game.clip("cart_2454").frame(1, stop).frame(2, sound("fallin"), set("castlelogin"), stop);
    idleProp(game, "wheelleftall_2455", "screw").frame(10, stop);

    prop(game, "castledoors_2448", "rattle")
        .frame(15, gotoAndStop(1))
        .frame(20, sound("crash"))
        .frame(35, stop, win(13));
}

}  // namespace chinup::ep4
