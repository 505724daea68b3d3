#include "episodes/common/words.h"

namespace chinup::ep3 {
namespace {

// The lobby's fuse cabinet is locked: the mouse trades its hair clip for the cheese, the clip picks
// the lock, and the fuse from under the cups goes in.
void addFuseCabinet(Game& game) {
    prop(game, "cabinet_3419", "rattle")
        .frame(17, gotoAndStop(1))
        .frame(24, sound("unlock"))
        .frame(40, stop, set("fuseboxopen"));
    game.clip("fuseboxall_3424")
        .frame(1, stop, clear("fusein"))
        .frame(2, stop, set("fusein"), sound("screw"));
    idleProp(game, "mousehole_3433", "splat")
        .frame(128, sound("squeakdouble"))
        .frame(206, sound("fallin"))
        .frame(262, stop);
}

// Behind the sliding door hangs the storeroom's pull cord. With the fuse in, it lights the room, shows
// the popcorn and sends power down the wire to the maker; without it the cord only springs back.
void addStoreroom(Game& game) {
    prop(game, "slidedoor_3409", "opendrawer").frame(33, stop).frame(34, stop, the("popcorn").play());
    game.clip("cordpull_3415")
        .frame(1, waitFor(Release))
        .frame(2, sound("lightswitch"))
        .frame(3, when(isTrue("fusein"), gotoAndPlay("open")))
        .frame(30, gotoAndStop(1))
        .frame(40, sound("lightswitch"))
        .frame(53, parent().play())
        .frame(58, stop);
}

// The maker warms up, takes the corn, pops it once it is both full and switched on, and wins when
// its lid comes off.
void addMaker(Game& game) {
    game.clip("popcornmakerall_3453")
        .frame(1, stop)
        .frame(2, waitFor(Release))
        .frame(50, sound("knock"))
        .frame(52, stop)
        .frame(64, sound("popcornpour"))
        .frame(163, stop, set("popcornin"), when(isTrue("makeron"), gotoAndPlay("pop")))
        .frame(180, stop, sound("popcornpopping"), arm(Release, secondFace, gotoAndPlay("lidoff")))
        .frame(200, sound("lidmove"))
        .frame(226, sound("fallin"), sound("popcornpopping"))
        .frame(259, stop, win(17));

    // The switch says it is on before it looks for the corn: turned while the corn is still pouring,
    // it would otherwise miss the maker's look at `makeron` by a frame, and nothing would ever pop.
    game.clip("popbodshake_3461")
        .frame(1, waitFor(Release))
        .frame(14, sound("screw"))
        .frame(18, set("makeron"), sound("popcornmaker"),
               when(isTrue("popcornin"), parent().gotoAndPlay("pop")))
        .frame(24, stop);
}

}  // namespace

// Popcorn for a snowy film night: power the lobby's popcorn maker, fill it, switch it on and lift its lid.
void popcornStage(Game& game) {
    stage(game, 3, 15)
        .clears({"fuseboxopen", "fusein", "makeron", "popcornin"})
        .handler({drop("popfuse", "fusebox")
                      .when(isTrue("fuseboxopen"))
                      .then(child("fusebox").gotoAndStop(2))
                      .usesUp(),
                  drop("hairclip", "fusebox").when(isFalse("fuseboxopen")).then(gotoAndPlay("open")).usesUp(),
                  drop("cheese", "mousehole").then(gotoAndPlay(2)).usesUp(),
                  drop("popcorn", "popcorn").then(gotoAndPlay("popcorndo")).usesUp()});

    addFuseCabinet(game);
    addStoreroom(game);
    addMaker(game);

    prop(game, "Friedge_3425", "openfridge").frame(17, stop);
    prop(game, "cups_3449", "crush").frame(21, stop);
    pickup(game, "cheesepickup_3431", giveNextTick("cheese"));
    pickup(game, "fusepickup_3451", giveNextTick("popfuse"));
    pickup(game, "hairclippickup_3446", giveNextTick("hairclip"));
    pickup(game, "popcornpickup_3418", giveNextTick("popcorn"));
}

}  // namespace chinup::ep3
