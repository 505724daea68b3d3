/*
 * Teaches three words in turn, each on its own frame of the stage. Every letter has a flag, set
 * from the start if it is printed and otherwise governed by a dial. When all flags of a word are
 * set, its watcher plays a cheer, and the end of the cheer opens the next word or, after the
 * third, wins.
 */
#include "episodes/common/words.h"

namespace chinup::ep2 {
namespace {

struct Dial {
    std::string className;
    std::string flag;
    int rightFrame;
};

/// A dial shows a blank on frame 1 and a letter on each further frame but the last, which leads round
/// to the first letter again.
void addDials(Game& game, int frames, const std::vector<Dial>& dials) {
    // The last frame is no resting place, since it jumps on at once. With 9 frames, a dial rests
    // on 1 to 8, and turning on from 8 passes 9 and lands on 2, so the blank does not come back.
    const Lock word{.frames = frames, .rests = span(1, frames - 1), .sound = "buttonpress"};
    for (const auto& [className, flag, rightFrame] : dials)
        lockPiece(game, word, className, flag, rightFrame)
            .frame(1, clear(flag))
            .frame(frames, gotoAndStop(2));
}

/// A word begins with only its printed letters right. Once all are, its cheer plays.
void askFor(StageSetup frame, const Names& letters, const Names& printed, const std::string& watcher,
            const std::string& cheer) {
    // The clearing comes first, or it would wipe the printed letters too. Dropping the last
    // letter's flag makes the condition false again once the cheer has begun. `letters` must not
    // be empty, because `back()` needs an element.
    frame.clears(letters).sets(printed).watcher(watcher, isTrue(letters), the(cheer).play(),
                                                clear(letters.back()));
}

void addCheer(Game& game, const std::string& className, Step afterwards) {
    game.clip(className)
        .frame(1, stop)
        .frame(2, sound("ding2"), sound("applause"))
        .frame(63, std::move(afterwards), stop);
}

}  // namespace

// A spelling lesson: turn the dials to fill the gaps in three words.
void wordsStage(Game& game) {
    const StageSetup lesson = stage(game, 2, 6);

    // Printed letters and dials together must cover the word, here 3 and 5 for 8 letters; a letter
    // with neither would keep the cheer from ever playing.
    askFor(lesson, numbered("e##", 1, 8), {"e02", "e05", "e07"}, "TWKletters01", "eggplantdone");
    addDials(game, 9,
             {{"TEXTTHINGEGGPLANR_3754", "e01", 8},
              {"TEXTTHINGEGGPLANR03_3756", "e03", 4},
              {"TEXTTHINGEGGPLANR04_3757", "e04", 5},
              {"TEXTTHINGEGGPLANR06_3758", "e06", 3},
              {"TEXTTHINGEGGPLANR08_3759", "e08", 2}});
    addCheer(game, "eggplantdone_3761", root().gotoAndStop("t2stage06b"));

    // The finished word's watcher is taken away as the next word opens.
    askFor(lesson.subFrame("t2stage06b").does(removeWatcher("TWKletters01")), numbered("pp##", 1, 9),
           {"pp02", "pp06", "pp09"}, "TWKletters02", "pinetreedone");
    addDials(game, 8,
             {{"TEXTTHINGPINAPPLE_3764", "pp01", 6},
              {"TEXTTHINGPINAPPLEp03_3765", "pp03", 5},
              {"TEXTTHINGPINAPPLEp04_3766", "pp04", 2},
              {"TEXTTHINGPINAPPLEp05_3767", "pp05", 3},
              {"TEXTTHINGPINAPPLEp07_3768", "pp07", 6},
              {"TEXTTHINGPINAPPLEp08_3769", "pp08", 4}});
    addCheer(game, "pinetreedone_3773", root().gotoAndStop("t2stage06c"));

    askFor(lesson.subFrame("t2stage06c").does(removeWatcher("TWKletters02")), numbered("s##", 1, 12),
           {"s02", "s07", "s09", "s12"}, "TWKletters03", "strawberriesdone");
    addDials(game, 10,
             {{"TEXTTHINGstrawberries_3778", "s01", 5},
              {"TEXTTHINGstrawberries03_3779", "s03", 7},
              {"TEXTTHINGstrawberries04_3780", "s04", 4},
              {"TEXTTHINGstrawberries05_3781", "s05", 3},
              {"TEXTTHINGstrawberries06_3782", "s06", 8},
              {"TEXTTHINGstrawberries08_3783", "s08", 7},
              {"TEXTTHINGstrawberries10_3784", "s10", 9},
              {"TEXTTHINGstrawberries11_3785", "s11", 2}});
    // The last cheer ends the stage instead of leading to another word.
    addCheer(game, "strawberriesdone_3787", win(2));

    game.clip("rocketexplode_3789")
        .frame(2, sound("fireworkgo"))
        .frame(56, sound("fireworkgood"))
        .frame(70, stop);
}

}  // namespace chinup::ep2
