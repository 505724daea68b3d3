/*
 * A drag passes through state on the root and the game: a press sets the pressed flag and turns
 * the inventory clip to the item's frame, and releases clear the flag and record the target's name
 * in objectReleased. The listeners settle nothing themselves; the stage handler does so on a tick
 * that finds pressed false.
 */
#include "root/drag.h"

#include "root/game.h"

namespace chinup {

// Repeated calls narrow the rule: every condition given must hold.
DropRule& DropRule::when(Condition condition) {
    condition_ = condition_ && std::move(condition);
    return *this;
}

DropRule& DropRule::add(Step step) {
    effects_.push_back(std::move(step));
    return *this;
}

void DropRule::applyIfItMatches(Game& game, int cursorFrame) const {
    if (game.objectReleased != target_ || cursorFrame != item_.cursorFrame()) return;
    // The target is looked up only once its name has matched.
    const Cue cue{game, game.root()[target_]};
    if (!condition_.holds(cue)) return;
    for (const Step& effect : effects_) effect(cue);
}

void freeInput(const Cue& cue) {
    cue.root().setFlag("busy", false);
    cue.root().setFlag("pressed", false);
    cue.game.objectReleased.reset();
}

void hideCursor(const Cue& cue) {
    const Clip cursor = cue.root()["inventory"];
    cursor.setVisible(false);
    cursor.letPointerThrough();
}

void listenForReleases(const Cue& cue) {
    cue.game.player().listen(Release, "mouseReleased",
                             [&game = cue.game] { game.root().setFlag("pressed", false); });
}

Step armDragSource(Item item) {
    return [=](const Cue& cue) {
        cue.root().setFlag(item.liftedFlag(), false);
        // The listener outlasts this call, so it copies the item; the game must outlive it.
        cue.root()[item.source()].listen(Press, "mousePressed", [&game = cue.game, item] {
            game.root()["inventory"].gotoAndStop(item.source());
            game.root().setFlag("pressed", true);
        });
    };
}

Step armDropTarget(const std::string& name) {
    return [=](const Cue& cue) {
        cue.root()[name].listen(Release, "itemReleased",
                                [&game = cue.game, name] { game.objectReleased = name; });
    };
}

Step stageHandler(std::vector<DropRule> rules) {
    return [rules = std::move(rules)](const Cue& cue) {
        const Clip cursor = cue.root()["inventory"];
        const bool carrying = cue.root().flag("pressed") == true;
        cursor.setPosition(cue.game.player().pointer());
        cursor.setVisible(carrying);
        if (carrying) return;
        // A match does not end the loop, and the frame is read afresh for each rule.
        for (const DropRule& rule : rules) rule.applyIfItMatches(cue.game, cursor.currentFrame());
        cursor.gotoAndStop(1);  // Which gives back whatever no rule took.
        // Left set, the name would still match when another item is let go elsewhere.
        cue.game.objectReleased.reset();
    };
}

}  // namespace chinup
