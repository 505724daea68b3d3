#include "runtime/foresight.h"

#include <algorithm>

#include "runtime/instance.h"

namespace chinup {
namespace {

/// A clip with no more frames than this that stands still may be sent to any of them.
constexpr int mostFramesOfAChoice = 8;
/// How far ahead a playing clip is looked at.
constexpr int framesAhead = 3;
/// How many clips deep, below one on show, what would come on is looked into.
constexpr int deepestComing = 3;

bool showsDuring(const FrameSet& on, int first, int last) {
    for (int frame = first; frame <= last; ++frame)
        if (on.contains(frame)) return true;
    return false;
}

}  // namespace

std::vector<Foreseen> Foresight::look(const Instance& root, const std::function<bool()>& mayRead) {
    std::vector<Foreseen> found;
    found_ = &found;
    mayRead_ = &mayRead;
    add(root, {}, true);
    return found;
}

void Foresight::add(const Instance& clip, const Matrix& atRest, bool outermost) {
    const Layer& layer = clip.layer();
    const int frameCount = layer.timeline->frameCount;
    Frames frames{clip.frame(), clip.frame()};
    // The outermost clip goes from screen to screen: only the one on show is looked at.
    if (!outermost) {
        if (!clip.playing && frameCount <= mostFramesOfAChoice)
            frames = {1, frameCount};
        else
            frames.last = std::min(frameCount, clip.frame() + (clip.playing ? framesAhead : 1));
    }
    add(layer.timeline->picture, layer.timeline, &layer, frames, atRest, 0);
}

void Foresight::add(const Node& node, const std::shared_ptr<const Timeline>& timeline, const Layer* layer,
                    Frames frames, const Matrix& around, int depth) {
    if (!showsDuring(node.on, frames.first, frames.last)) return;
    const Matrix atRest = around * node.transform;
    if (node.drawing) found_->push_back({node.drawing, atRest});
    for (const Node& child : node.children) add(child, timeline, layer, frames, atRest, depth);
    if (!node.slot) return;

    const Slot& slot = timeline->slots[*node.slot];
    if (layer) {
        const Layer::Occupant& occupant = layer->occupants[*node.slot];
        if (occupant.clip) return add(*occupant.clip, atRest, false);
        if (occupant.layer)
            return add(occupant.layer->timeline->picture, occupant.layer->timeline, occupant.layer.get(),
                       frames, atRest, depth);
    }
    if (slot.kind == Slot::Kind::Clock || depth >= deepestComing) return;
    auto read = read_.find(&slot);
    if (read == read_.end()) {
        if (!(*mayRead_)()) return;
        read = read_.emplace(&slot, Read{timeline, slot.load()}).first;
    }
    const std::shared_ptr<const Timeline>& coming = read->second.clip;
    // A clip comes on at its first frame; a layer goes along with the frames of its holder.
    add(coming->picture, coming, nullptr, slot.kind == Slot::Kind::Clip ? Frames{1, 1} : frames, atRest,
        depth + 1);
}

}  // namespace chinup
