/*
 * Scripts a keypad's keys and the display that counts their presses. Each press moves the display
 * on by a frame, so the fourth takes it from frame 1 to 5, where wrongKeyPressed decides between
 * the run to "done" and the refusal that ends on frame 27.
 */
#include "episodes/common/keypad.h"

namespace chinup {

namespace {

ClipClass key(Game& game, const std::string& className, Step enter) {
    return game.clip(className)
        .frame(1, stop,
               arm(Release, firstFace, when(isFalse("objectup"), play, sound("screw"), std::move(enter))))
        .frame(6, gotoAndStop(1));
}

}  // namespace

void addKeypadKeys(Game& game) {
    const Target display = sibling("numbers");
    key(game, "blacksq01bcorrect_1131", display.nextFrame()).frame(2, parent().play());
    // The flag is set before the display moves, so it is already true when frame 5 tests it.
    key(game, "blacksqFLOOR2_1129", steps(set(wrongKeyPressed), display.play()));
}

void keypadDisplay(Game& game, const std::string& className, Refusal refusal, Step opened) {
    // An empty list gives set(lock) and clear(lock) no flag to change.
    const Names lock = refusal == Refusal::LeavesKeysLive ? Names() : Names("busy");
    const bool throughout = refusal == Refusal::LocksBothRuns;
    ClipClass display = game.clip(className);
    if (throughout) display.frame(1, clear(wrongKeyPressed)).frame(5, set(lock)).frame(66, clear(lock));
    display.frames(span(1, 4), stop)
        .frame(5, play, either(isFalse(wrongKeyPressed), gotoAndPlay("done"), set(lock)))
        .frame(15, sound("error"))
        .frame(27, clear(lock), clear(wrongKeyPressed), parent().gotoAndStop(1), gotoAndStop(1))
        // A right key may have halted the run and stepped it here.
        .frame(54, sound("ding2"), play)
        .frame(66, std::move(opened), stop);
}

}  // namespace chinup
