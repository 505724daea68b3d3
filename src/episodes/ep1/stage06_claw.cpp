#include "episodes/common/words.h"

namespace chinup::ep1 {
namespace {

/// A prize, the place above it, and the frames of the arm's two runs: out to that place, and down.
struct Prize {
    std::string name;
    std::string from, place;  ///< The position flags before and after the run out.
    std::string run;          ///< The label of the run out; with "down", of the grab.
    int setsOff, arrives, lowers, grabs, letsGo;

    std::string doneFlag() const { return name + "done"; }
};

const Prize bear{"bear", "armzero", "armone", "one", 2, 30, 50, 74, 128};
const Prize rabbit{"rabbit", "armone", "armtwo", "two", 173, 196, 225, 249, 319};
const Prize toyMonkey{"monkey", "armtwo", "armthree", "three", 373, 391, 431, 455, 552};

Step armIsAt(const std::string& place) { return setOnly(place, {"armzero", "armone", "armtwo", "armthree"}); }

void addArm(Game& game) {
    ClipClass crane = game.clip("armall_4299");
    const Step startRun = steps(set("busy"), sound("wheelsqueal"));

    crane.frame(1, stop, clear("busy"), armIsAt("armzero"));
    for (const Prize& prize : {bear, rabbit, toyMonkey}) {
        crane.frame(prize.setsOff, startRun, clear("armzero"))
            .frame(prize.arrives, stop, armIsAt(prize.place), clear("busy"))
            .frame(prize.lowers, startRun)
            .frame(prize.grabs, child(prize.name).gotoAndStop(2))
            .frame(prize.letsGo, set(prize.name), sound("fallin"))
            .frame(prize.letsGo + 1, the("machinelid").gotoAndPlay(2));
    }
    crane
        .frame(toyMonkey.setsOff, clear("armtwo"))
        // The wrong prize spends the coin, and the bag offers another.
        .frames({133, 324}, gotoAndStop(1), the("moneybag").gotoAndStop(1))
        .frame(557, gotoAndStop("armrest"))
        // Once the toy monkey is on its way out, the machine stays locked.
        .frame(566, stop, when(isFalse("monkeydone"), clear("busy")), armIsAt("armzero"));
}

void addButtons(Game& game) {
    ClipClass move = prop(game, "arrowbuttonmovie_4316", "buttonpress");
    ClipClass lower = prop(game, "arrowbuttonmoviedown_4320", "buttonpress");

    const Condition ready = isTrue("armmachineready") && notBusy();
    for (const Prize& prize : {bear, rabbit, toyMonkey}) {
        move.frame(8, when(ready && isTrue(prize.from), the("arm").gotoAndPlay(prize.run)));
        lower.frame(8, when(ready && isTrue(prize.place) && isFalse(prize.doneFlag()),
                            the("arm").gotoAndPlay(prize.run + "down")));
    }
}

void addPrizeDoor(Game& game) {
    ClipClass door = game.clip("lidopen_4308").frame(1, stop);
    for (const Prize& prize : {bear, toyMonkey, rabbit}) {
        door.frame(2, when(isTrue(prize.name) && isFalse(prize.doneFlag()), set(prize.doneFlag()),
                           child(prize.name).gotoAndPlay(2)));
    }
    game.clip("toymonkeyfallout_4312").frame(1, stop).frame(2, set("busy")).frame(25, stop, win(7));
}

}  // namespace

// A coin buys one grab. The claw only moves on, past the bear and the rabbit to the toy monkey.
void clawStage(Game& game) {
    stage(game, 1, 6)
        .clears({"bear", "rabbit", "monkey", "beardone", "rabbitdone", "monkeydone", "armmachineready"})
        .handler({drop("dollar", "coinslot").then(gotoAndStop(2)).usesUp()});

    game.clip("moneybag_4322")
        .frame(1, clear("armmachineready"), the("coinslot").gotoAndStop(1), waitFor(Release))
        .frame(2, give("dollar"))
        .frame(11, stop);

    game.clip("coinslot_4321")
        .frame(1, stop, clear("armmachineready"))
        .frame(2, stop, sound("generator"), sound("coinsrattle"), set("armmachineready"),
               the("arm").gotoAndStop("armrest"));

    addArm(game);
    addButtons(game);
    addPrizeDoor(game);
}

}  // namespace chinup::ep1
