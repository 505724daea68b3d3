// Carrying an item from the bar onto something in the scene.
#pragma once

#include <string>
#include <vector>

#include "inventory/items.h"
#include "root/steps.h"

namespace chinup {

/// What a stage does when one item is dropped on one child of the root. Its steps run in the order
/// written, with the target as their own clip. A drop that no rule takes gives the item back.
class DropRule {
public:
    DropRule(Item item, std::string target) : item_(item), target_(std::move(target)) {}

    DropRule& when(Condition condition);
    DropRule& then(auto... reaction) { return add(steps(std::move(reaction)...)); }

    // What becomes of the item; every rule says one of these.
    DropRule& usesUp() { return sendsSource(slot(item_).gotoAndPlay(SlotFrame::usedUp)); }
    DropRule& keeps() { return sendsSource(slot(item_).gotoAndPlay(SlotFrame::arriving)); }
    DropRule& turnsInto(Item other) { return usesUp().then(give(other)); }
    /// For a piece that lies in the scene: it rests on that frame of its own.
    DropRule& leavesOn(int frame) { return sendsSource(slot(item_).gotoAndStop(frame)); }

    Item item() const { return item_; }
    const std::string& target() const { return target_; }
    void applyIfItMatches(Game& game, int cursorFrame) const;

private:
    DropRule& add(Step step);
    DropRule& sendsSource(Step order) { return then(clear(item_.liftedFlag()), std::move(order)); }

    Item item_;
    std::string target_;
    Condition condition_ = isTrue(Names());
    std::vector<Step> effects_;
};

inline DropRule drop(Item item, std::string target) { return {item, std::move(target)}; }

/// Nothing is carried, nothing was dropped and nothing locks the scene.
void freeInput(const Cue& cue);
/// Hides the cursor and keeps it from ever taking the pointer.
void hideCursor(const Cue& cue);

/// For the whole run: any release ends a drag.
void listenForReleases(const Cue& cue);
Step armDragSource(Item item);
Step armDropTarget(const std::string& name);

/// A stage's work on every tick: keeps the cursor at the pointer, and settles a drop.
Step stageHandler(std::vector<DropRule> rules);

}  // namespace chinup
