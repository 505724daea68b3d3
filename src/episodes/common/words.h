// The one header that a stage includes: all the words of steps.h and stage.h, and those for the
// things that stages are made of.
#pragma once

#include "character/banner.h"
#include "character/monkey.h"
#include "episodes/common/lock.h"
#include "root/stage.h"

namespace chinup {

// ---- Props. A prop takes the pointer through a child, its face, and only while nothing is `busy`.

inline constexpr const char* firstFace = "playnowbutton";
inline constexpr const char* secondFace = "playnowbutton2";
inline constexpr const char* thirdFace = "playnowbutton3";

/// Arms a face: `playnowbutton2` gets the listener `playNow2`.
Step armFace(PointerEvent event, const std::string& face, Step action);
Step arm(PointerEvent event, const std::string& face, auto... action) {
    return armFace(event, face, steps(std::move(action)...));
}

/// Rests until the player works the face, then plays on.
inline Step waitFor(PointerEvent event, const std::string& face = firstFace) {
    return steps(stop, arm(event, face, play));
}

/// Rests on frame 1 until a release sets it going with a sound. Its further frames are the stage's to add.
ClipClass prop(Game& game, const std::string& className, const std::string& noise);

/// Rests on frame 1 until something else sets it going, with a sound. Its further frames are the stage's to
/// add.
ClipClass idleProp(Game& game, const std::string& className, const std::string& noise);

/// Something locked that a key opens. Pressed, it only rattles and is back on frame 1 at `rattledBack`;
/// sent on by its key, it unlocks at `unlocks`, with `opening`, and stands open at `open`.
ClipClass lockedProp(Game& game, const std::string& className, int rattledBack, int unlocks, int open,
                     const std::string& opening = "unlock");

/// For the frame after a final rest: a "play on" too many lands here, and not back on frame 1.
void stepBack(const Cue& cue);

/// A thing that lies in the scene on frame 1, and is in the bar from frame 2.
void pickup(Game& game, const std::string& className, Step giveItem, PointerEvent event = Release);

/// Runs the steps the first time its clip enters the frame, and never again while the clip lives:
/// a goal that is reached twice in one tick is still reached once.
Step once(Step then);

/// A clip that others step on: frame k + 1 shows k, and reaching the goal runs the steps, once.
void counter(Game& game, const std::string& className, int goal, auto... atGoal) {
    game.clip(className).frames(span(1, goal + 1), stop).frame(goal + 1, once(steps(std::move(atGoal)...)));
}

/// The way out of a close-up, drawn by `buttons.svg#leave-close-up`. `leave` runs on a click.
void backButton(Game& game, const std::string& className, Step leave);

/// A close-up of part of a scene, on a further root frame of its stage, and the root frame that
/// brings the scene back. Both only hold the root, so the scene keeps its state across them.
class CloseUp {
public:
    CloseUp(const StageSetup& stage, std::string label, std::string sceneLabel);

    /// Flags that each visit of the close-up starts afresh, such as a keypad's wrong key.
    CloseUp& clears(Names flags);
    /// Its back button, of that class; `first` runs before the scene comes back.
    CloseUp& leftBy(const std::string& backButtonClass, Step first = steps());

    Step open() const { return root().gotoAndStop(label_); }
    Step close() const { return root().gotoAndStop(sceneLabel_); }

private:
    StageSetup view_;
    std::string label_;
    std::string sceneLabel_;
};

// ---- Pieces that each fit one place

/// One rule a piece: piece `NN` of `pieces` ("mbit##"), dropped on place `NN` of `places`, sends the
/// place to frame 2, rests on its own `fittedFrame`, sets `<piece>done` and screws in.
std::vector<DropRule> eachPieceInItsPlace(const std::string& pieces, const std::string& places, int count,
                                          int fittedFrame);

// ---- The end of a stage

/// The monkey takes a happy mood, the banner comes up (the final one on an episode's last stage) and
/// the stage is saved. In episode 5 the banner is played in, so it shows on the next frame, and the
/// mood plays on from its frame.
Step win(int happyMood);

}  // namespace chinup
