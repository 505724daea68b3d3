#include "episodes/common/words.h"

namespace chinup::ep3 {
namespace {

const Target blob = child("blob");

// The game stops where the hero meets its trouble, and the hero shows its fall.
Step dies(const char* label = "die") { return steps(stop, blob.gotoAndStop(label)); }

// The old computer on the library desk: its disk drive, its power button and the one-button stick.
void addComputer(Game& game) {
    game.clip("Compdiskhole_3402")
        .frame(1, waitFor(Release))
        .frame(2, sound("rattle"))
        .frame(20, stop, set("lidopen"))
        .frame(25, sound("rattle"))
        .frame(40, stop, the("light").play(), set("diskin"));

    prop(game, "compbuttonpress_3386", "buttonpress").frame(17, stop, the("game").play());

    // The stick passes a press to the game: at the title it starts a walk, during one it moves the hero.
    prop(game, "onebuttonjoystick_3390", "buttonpress")
        .frame(2, when(isTrue("gameready"), the("game").gotoAndPlay("start")),
               when(isFalse("gameready") && isTrue("gamestart"), the("game")["blob"].play()))
        .frame(7, gotoAndStop(1));
}

// The book hides the key of the disk box, and the box holds the disk.
void addDesk(Game& game) {
    prop(game, "bookpush_3382", "fallin").frame(10, stop);
    pickup(game, "diskkeypickup_3384", give("diskkey"));
    lockedProp(game, "disklidall_3394", 13, 30, 46);
    pickup(game, "diskpickall_3397", give("disk"));
}

// The game's own timeline: it boots, waits for its disk, loads, shows its title, and then walks the
// hero past five troubles, each judged on the frames where the trouble meets the hero.
void addGame(Game& game) {
    game.clip("bobgame_3344")
        .frame(1, stop, clear("gameready"))
        .frame(20, when(isTrue("diskin"), gotoAndPlay("load")))
        .frame(21, gotoAndPlay(20))
        .frame("load", sound("loadingsound"))
        .frame("gamemenu", stop, set("gameready"), sound("computermusic"))
        .frame(141, clear("gameready"), set("gamestart"), clear({"batdead", "batready"}), blob.gotoAndStop(1))
        .frame(166, set("batready"))
        .frame(202, when(isFalse("batdead"), dies()))
        .frames(span(289, 303), when(isTrue("blobdown"), dies()))
        .frame(359, child("arrow").play())
        .frames(span(381, 403), when(isTrue("arrowfalling"), dies()))
        .frame(441, clear({"ladderup", "ladderdown"}))
        .frame(451, set("ladderup"))
        .frame(477, clear("ladderup"), when(isTrue("blobdown"), dies()))
        .frame(485, set("ladderdown"))
        .frame(511, clear("ladderdown"), when(isFalse("blobdown"), dies("dieup")))
        .frame(541, stop)
        .frame(556, sound("crickets"))
        .frame(602, stop)
        .frame(603, stepBack);

    game.clip("bat_3362").frame(1, stop).frame(2, stop, set("batdead"), sound("splat"));
    game.clip("arrowplay_3366")
        .frame(1, stop, clear("arrowfalling"))
        .frame(2, set("arrowfalling"), sound("fallin"))
        .frame(23, clear("arrowfalling"))
        .frame(30, stop);
    game.clip("hatchdoors_3372")
        .frame(1, clear("hatchopen"))
        .frame(3, set("hatchopen"), when(isTrue("blobon"), sibling("blob").gotoAndStop("die")))
        .frame(25, clear("hatchopen"));

    // Fourteen ticks of a fall, and the title comes back for another go.
    game.clip("blobdie_3360")
        .frame(2, sound("error"))
        .frame(15, stop, parent().parent().gotoAndStop("gamemenu"));

    game.clip("blobendeatbob_3380")
        .frame(99, sound("munch"))
        .frame(103, sibling("bob").play())
        .frame(157, stop, win(15));
}

// The hero: one clip for each trouble, all called `blob`, each moved on by the stick.
void addHero(Game& game) {
    const Step halt = parent().stop();

    game.clip("blobshooting_3358")
        .frame(1, stop)
        .frame(3, sound("boink"))
        .frame(4, when(isTrue("batready"), sibling("bat").gotoAndStop(2)))
        .frame(7, gotoAndStop(1))
        .frame("die", halt)
        .frame(31, stepBack);

    game.clip("blobjumping_3365")
        .frame(1, stop, set("blobdown"))
        .frame(2, clear("blobdown"), sound("boink"))
        .frame(42, gotoAndStop(1))
        .frame("die", halt, stopAllSounds)
        .frame(73, stepBack);

    game.clip("blobstopping_3368")
        .frame(1, stop)
        .frame(2, sound("boink"), stop, halt)
        .frame(3, sound("boink"), parent().play(), gotoAndStop(1))
        .frame("die", halt)
        .frame(35, stepBack);

    game.clip("blobswitching_3371")
        .frame(1, stop, set("blobdown"))
        .frame(2, either(isTrue("ladderup"), gotoAndStop(3), gotoAndStop(1)))
        .frame(3, sound("boink"), stop, clear("blobdown"))
        .frame(4, sound("boink"), either(isTrue("ladderdown"), gotoAndStop(5), gotoAndStop(3)))
        .frame(5, stop, set("blobdown"))
        .frame(6, stepBack)
        .frame("die", halt)
        .frame(32, stepBack)
        .frame("dieup", halt)
        .frame(45, stepBack);

    game.clip("blobnothing_3375")
        .frame(1, stop, clear("blobon"))
        .frame(2, sound("boink"), stop)
        .frame(3, sound("boink"), stop, set("blobon"), when(isTrue("hatchopen"), gotoAndStop("die")))
        .frame(4, sound("boink"), clear("blobon"), stop)
        .frame(5, sound("boink"))
        .frame(17, parent().gotoAndPlay("done"))
        .frame("die", halt)
        .frame(37, stepBack);
}

}  // namespace

// In the library loft the monkey has found an old computer and a game to play on it. The disk is
// locked in its box, and the key of the box is under a book.
void computerStage(Game& game) {
    stage(game, 3, 14)
        .clears({"diskin", "lidopen", "gameready", "batdead", "batready", "arrowfalling", "blobdown",
                 "ladderup", "ladderdown", "hatchopen", "gamestart"})
        .handler({drop("disk", "diskhole").when(isTrue("lidopen")).then(gotoAndPlay("diskin")).usesUp(),
                  drop("diskkey", "diskbox").then(child("lid").gotoAndPlay("open")).usesUp()});

    addDesk(game);
    addComputer(game);
    addGame(game);
    addHero(game);
}

}  // namespace chinup::ep3
