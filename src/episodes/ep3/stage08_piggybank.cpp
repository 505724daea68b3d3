#include "episodes/common/words.h"

namespace chinup::ep3 {
namespace {

void addDrawers(Game& game) {
    prop(game, "drawer3copy_3033", "opendrawer").frame(44, stop);
    // The other small drawer only ever holds a sleeping mouse; it can be shut and opened again.
    prop(game, "drawer2copy_3037", "opendrawer")
        .frame(44, waitFor(Release, secondFace))
        .frame(45, sound("opendrawer"))
        .frame(68, gotoAndStop(1));

    // The drawer that lost its knob opens only once the knob is screwed back on.
    idleProp(game, "drawercopy_3040", "opendrawer").frame(45, stop);
    game.clip("drawersgraphicnokno_3042")
        .frame(1, stop)
        .frame(2, stop, sound("screw"), arm(Release, firstFace, parent().play()));
}

void addLocks(Game& game) {
    lockedProp(game, "toolcupboard_3047", 12, 20, 38);

    prop(game, "piggybank_3057", "coinsrattle")
        .frame(16, gotoAndStop(1))
        .frame(27, sound("swordswing"))
        .frame(31, sound("glassbreak"))
        .frame(44, sound("coinfalls"))
        .frame(78, stop);
}

}  // namespace

// One coin is missing from the monkey's collection, and it is in the piggy bank. A knob, a key and a
// hammer lead there, each found with the one before.
void piggybankStage(Game& game) {
    stage(game, 3, 8)
        .handler({drop("coinhammer", "pig").then(gotoAndPlay("break")).usesUp(),
                  drop("coinkey", "cabinet").then(gotoAndPlay("unlock")).usesUp(),
                  drop("closetknob", "drawer").then(child("drawer").gotoAndStop(2)).usesUp(),
                  drop("lostcoin", "coinplace").then(gotoAndStop(2)).usesUp()});

    addDrawers(game);
    addLocks(game);
    pickup(game, "cabelknbob_3036", give("closetknob"));
    pickup(game, "key01pickup_3045", give("coinkey"));
    pickup(game, "hammerpickup_3049", give("coinhammer"));
    pickup(game, "coinpickup_3075", give("lostcoin"));

    game.clip("coin01gone_3052").frame(1, stop).frame(2, stop, sound("crush"), win(9));
}

}  // namespace chinup::ep3
