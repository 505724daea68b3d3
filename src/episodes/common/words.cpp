/*
 * Supplies the building blocks from which stages script their clips, from props and pickups to
 * close-ups and the ending. Props take the pointer through armFace, whose listener acts only while
 * nothing is busy; a plain play then carries the clip on to the frames that the stage adds.
 */
#include "episodes/common/words.h"

namespace chinup {

Step armFace(PointerEvent event, const std::string& face, Step action) {
    // Takes the digits that end the face's name. "playnowbutton" has none, so substr starts at its
    // length, 13, and yields an empty suffix and the handler "playNow".
    const std::string number = face.substr(face.find_last_not_of("0123456789") + 1);
    return listen(child(face), event, "playNow" + number, when(notBusy(), std::move(action)));
}

ClipClass prop(Game& game, const std::string& className, const std::string& noise) {
    return game.clip(className).frame(1, waitFor(Release)).frame(2, sound(noise));
}

// A key must send the clip past `rattledBack`, since from an earlier frame it would run into the
// return to frame 1.
ClipClass lockedProp(Game& game, const std::string& className, int rattledBack, int unlocks, int open,
                     const std::string& opening) {
    return prop(game, className, "rattle")
        .frame(rattledBack, gotoAndStop(1))
        .frame(unlocks, sound(opening))
        .frame(open, stop);
}

std::vector<DropRule> eachPieceInItsPlace(const std::string& pieces, const std::string& places, int count,
                                          int fittedFrame) {
    std::vector<DropRule> rules;
    for (int n = 1; n <= count; ++n) {
        const std::string piece = numbered(pieces, n);
        rules.push_back(drop(Item::named(piece), numbered(places, n))
                            .then(gotoAndStop(2))
                            .leavesOn(fittedFrame)
                            .then(set(piece + "done"), sound("screw")));
    }
    return rules;
}

Step win(int happyMood) {
    const Step ordinary = steps(mood(happyMood), banner().gotoAndStop(2), saveStage);
    const Step last = steps(mood(happyMood), finalBanner().gotoAndStop(2), saveStage);
    // In the temple the banner rolls in from its first frame, a frame later, and the monkey's joy plays on.
    const Step rolledIn = steps(monkeyMood().gotoAndPlay(happyMood), banner().play(), saveStage);
    // win is called while the rules are being added, so the stage can be looked up only when the
    // steps run. isLast is tested first: the last stage of episode 5 shows the final banner at
    // once and rolls none in. With no stage in play, the ordinary steps run.
    return [=](const Cue& cue) {
        const StageId* stage = cue.game.stageInPlay ? &*cue.game.stageInPlay : nullptr;
        if (stage && stage->isLast())
            last(cue);
        else if (stage && stage->episode == 5)
            rolledIn(cue);
        else
            ordinary(cue);
    };
}

// Sets the flag before running the steps, so steps that bring the clip back to this frame do not
// start them again.
Step once(Step then) {
    // The flag lives on the clip, so a new visit of the stage starts afresh.
    return either(self().isTrue("done"), steps(), steps(self().set("done"), std::move(then)));
}

ClipClass idleProp(Game& game, const std::string& className, const std::string& noise) {
    return game.clip(className).frame(1, stop).frame(2, sound(noise));
}

void stepBack(const Cue& cue) { cue.self.prevFrame(); }

void pickup(Game& game, const std::string& className, Step giveItem, PointerEvent event) {
    game.clip(className).frame(1, waitFor(event)).frame(2, stop, std::move(giveItem));
}

// `view_` must stay declared before `label_`, because it reads the label that the next initialiser
// moves away. The body uses the member `sceneLabel_`, as the parameter has been moved from by
// then.
CloseUp::CloseUp(const StageSetup& stage, std::string label, std::string sceneLabel)
    : view_(stage.subFrame(label)), label_(std::move(label)), sceneLabel_(std::move(sceneLabel)) {
    stage.subFrame(sceneLabel_);
}

CloseUp& CloseUp::clears(Names flags) {
    view_.clears(std::move(flags));
    return *this;
}

CloseUp& CloseUp::leftBy(const std::string& backButtonClass, Step first) {
    backButton(view_.game(), backButtonClass, steps(std::move(first), close()));
    return *this;
}

void backButton(Game& game, const std::string& className, Step leave) {
    const FaceButton button{Click, "playbuttonback", "buttonback"};
    game.clip(className).frame(1, button.arm(when(notBusy(), button.showPressed(), std::move(leave))));
}

}  // namespace chinup
