#include "episodes/common/words.h"

namespace chinup::ep5 {

// A hungry seal sulks by the temple lagoon and will not play with its ball. Scoop the water with the
// landing net until the shed's key comes up, open the shed and tip its bucket down, and feed the seal a
// fish: then it balances its ball on its nose.
void sealStage(Game& game) {
    const Item net = "landingnet";
    stage(game, 5, 13)
        .handler({
            drop("shedkey", "door").then(gotoAndPlay(2)).usesUp(),
            drop("fish", "seal").then(gotoAndStop(4)).usesUp(),
            drop(net, "dip01").then(gotoAndPlay("scoop")).usesUp(),
            drop(net, "dip02").then(gotoAndPlay("scoop")).usesUp(),
            drop(net, "dip03").then(gotoAndPlay("scoop")).usesUp(),
            drop(net, "dip04").then(gotoAndPlay("scoop")).usesUp(),
        });

    pickup(game, "landingnetdown_1443", giveNextTick(net));
    // Each scoop ticks the tide post on; the fourth finds the key, and the spots go still.
    game.clip("landingnetdipped_1419")
        .frame(1, stop)
        .frame(15, gotoAndStop(1))
        .frame(50, the("landing").nextFrame())
        .frames({70, 99}, sound("watersplash"))
        .frame(103, when(isTrue("keyready"), gotoAndPlay("done")))
        .frame(119, slot(net).gotoAndPlay(SlotFrame::arriving), gotoAndStop(1))
        .frame(131, set("busy"))
        .frame(148, sound("fallin"))
        .frame(196, stop, clear("busy"), giveNextTick("shedkey"), the("dip01").gotoAndStop("gone"),
               the("dip02").gotoAndStop("gone"), the("dip03").gotoAndStop("gone"),
               the("dip04").gotoAndStop("gone"));
    game.clip("landingeee_1447")
        .frames(span(1, 5), stop)
        .frame(1, clear("keyready"))
        .frame(5, set("keyready"))
        .frame(6, stepBack);

    // The shed: locked, its door rattles; open, a tap on the hook inside tips the bucket down.
    game.clip("sheddooropen_1444")
        .frame(1, stop, arm(Release, firstFace, child("door").play()))
        .frame(2, sound("opendoor"))
        .frame(10, waitFor(Release, secondFace))
        .frame(11, sound("fallin"))
        .frame(22, the("bucket").play())
        .frame(23, stop);
    game.clip("sheddoor2_1445").frame(1, stop).frame(2, sound("rattle"));
    game.clip("bucket_1422")
        .frame(1, stop)
        .frame(15, waitFor(Release), sound("knock"))
        .frame(16, stop, giveNextTick("fish"));

    // The seal rests on every frame; its reactions send it back by themselves.
    game.clip("sealallsad_1425")
        .frames(span(1, 6), stop)
        .frame(1, arm(Release, firstFace, gotoAndStop(3)))
        .frame(4, set("busy"))
        .frame(5, clear("busy"), arm(Release, secondFace, child("ball").gotoAndPlay("done"), play))
        .frame(6, win(13));
    game.clip("sealllbounce_1437").frame(15, parent().gotoAndStop(1));
    game.clip("sealllsad_1438").frame(11, sound("sealsad")).frame(45, parent().gotoAndStop(1));
    game.clip("seallleat_1440")
        .frame(21, sound("sealhappy"))
        .frames({33, 45, 59}, sound("clap"))
        .frame(65, sound("fallin"))
        .frame(72, sound("munch"))
        .frame(108, parent().play());
    game.clip("sealllbalance_1442")
        .frames({29, 49}, sibling("ball").play())
        .frame(37, sound("clap"))
        .frame(69, gotoAndPlay("loop"));

    // A bounce of the ball startles the seal only while it sulks: once it eats or is fed, a bounce that
    // was already on its way must not send it back to sulking with its fish gone.
    const Target seal = parent();
    const Condition sulking{[seal](const Cue& cue) { return seal.find(cue).currentFrame() <= 3; }};
    game.clip("ballall_1435")
        .frame(1, stop, arm(Press, firstFace, play))
        .frames({2, 44, 60}, sound("boink"))
        .frame(23, sound("splat"))
        .frame(25, when(sulking, seal.gotoAndStop(2)))
        .frame(52, gotoAndStop(1))
        .frame(83, stop)
        .frame(98, gotoAndStop(83));
}

}  // namespace chinup::ep5
