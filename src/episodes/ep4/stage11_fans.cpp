#include "episodes/common/words.h"

namespace chinup::ep4 {
namespace {

// The nine switches of the cupboard's panel, each keeping its own flag, and whether the lock wants it on.
// The sweets framed over the cupboard show the answer: two eyes and a smile.
struct Switch {
    const char* className;
    const char* flag;
    bool on;
};

const Switch panel[] = {
    {"keybuttonall01a_2418", "but01", true}, {"keybuttonall02_2422", "but02", false},
    {"keybuttonall03_2423", "but03", true},  {"keybuttonall04_2424", "but04", false},
    {"keybuttonall05_2425", "but05", false}, {"keybuttonall06_2426", "but06", false},
    {"keybuttonall07_2427", "but07", true},  {"keybuttonall08_2428", "but08", true},
    {"keybuttonall09_2429", "but09", true},
};

Condition patternMatches() {
    Names on, off;
    for (const Switch& each : panel) (each.on ? on : off).push_back(each.flag);
    return isTrue(on) && isFalse(off);
}

}  // namespace

// The wrapping room of the castle's sweet kitchen, on a warm autumn afternoon. The monkey's drawing
// is stuck under a heavy stack of toffee papers and a paperweight. The old fan is locked in the wall
// cupboard: open it with the panel, roll the fan out, plug it in, tilt its head at the stack, switch
// it on and lift the paperweight, and the papers fly off in a whirl.
void fansStage(Game& game) {
    const StageSetup setup =
        stage(game, 4, 11)
            .clears({"paperweightoff", "powerfan", "fantilted", "fanblow"})
            .clears({"but01", "but02", "but03", "but04", "but05", "but06", "but07", "but08", "but09"})
            .watcher("TWKFans", isTrue({"paperweightoff", "powerfan", "fantilted", "fanblow"}),
                     the("papers").play());
    const CloseUp lock =
        CloseUp(setup, "t4stage11puzzle", "t4stage11continue").leftBy("Backbuttonalltwk4scene11_2417");

    // The panel is the cupboard's lock; the cupboard itself does not move until the pattern is right.
    game.clip("fandoor_2398")
        .frame(1, stop, arm(Release, firstFace, lock.open()))
        .frame(2, sound("unlock"), the("fan").gotoAndStop(2))
        .frame(16, stop);

    // A switch flips on over four frames and off over four; its flag follows only once it has landed.
    for (const Switch& each : panel) {
        game.clip(each.className)
            .frame(1, waitFor(Release), clear(each.flag))
            .frame(2, sound("buttonclick"))
            .frame(6, stop, set(each.flag))
            .frame(7, clear(each.flag), sound("buttonclick"))
            .frame(10, gotoAndStop(1));
    }
    game.clip("keybuttonallenter_2430")
        .frame(1, waitFor(Release))
        .frame(2, sound("buttonclick"))
        .frame(5, when(patternMatches(), gotoAndPlay("correct")))
        .frame(6, gotoAndPlay("wrong"))
        .frame(20, sound("error"))
        .frame(25, gotoAndStop(1))
        .frame(40, sound("ding2"))
        .frame(45, stop, the("door").play(), lock.close());

    // The fan waits in the dark until the cupboard opens, then rolls out on its squeaky wheels; the
    // room holds still while it comes.
    game.clip("fanall_2385")
        .frame(1, stop)
        .frame(2, stop, arm(Release, firstFace, set("busy"), play))
        .frame(4, sound("wheelsqueal"))
        .frame(31, stop, clear("busy"));
    game.clip("fanhead_2386")
        .frame(1, stop, arm(Release, firstFace, set("fantilted"), play))
        .frame(2, sound("lidmove"))
        .frame(20, stop);
    game.clip("plugall_2388")
        .frame(1, stop, arm(Release, firstFace, set("powerfan"), play))
        .frame(2, sound("fallin"))
        .frame(20, stop);
    // Switched on without power, the knob clunks and springs back.
    game.clip("fantiltall_2391")
        .frame(1, waitFor(Release))
        .frame(2, sound("buttonclunk"))
        .frame(10, when(isTrue("powerfan"), set("fanblow"), child("fanback").play(), stop))
        .frame(17, gotoAndStop(1));
    game.clip("fanback_2393")
        .frame(1, stop)
        .frame(2, sibling("fancover.frill").play(), sound("generator"))
        .frame(18, gotoAndPlay("loop"));

    game.clip("paperweightall_2413")
        .frame(1, waitFor(Release), clear("paperweightoff"))
        .frame(2, set("paperweightoff"))
        .frame(15, sound("fallin"))
        .frame(32, stop);

    game.clip("papersall2_2404")
        .frame(1, stop)
        .frame(27, win(12))
        .frames({768, 769}, stop)
        .frame(770, stepBack);
    game.clip("paperblowaway_2408").frame(2, sound("paper")).frame(51, stop);
}

}  // namespace chinup::ep4
