/*
 * Finds the spans that hold a frame, overlaps two sets of frames, and searches a timeline and its
 * layers for a name, remembering each answer.
 */
#include "runtime/timeline.h"

#include <algorithm>

namespace chinup {

std::optional<int> FrameSet::startOfSpanWith(int frame) const {
    for (const Span& span : spans_)
        if (frame >= span.first && frame <= span.last) return span.first;
    return std::nullopt;
}

FrameSet FrameSet::within(const FrameSet& other) const {
    std::vector<Span> shared;
    for (const Span& mine : spans_) {
        for (const Span& theirs : other.spans_) {
            const Span both{std::max(mine.first, theirs.first), std::min(mine.last, theirs.last)};
            // Spans 1 to 4 and 5 to 20 would give 5 to 4, which holds no frame.
            if (both.first <= both.last) shared.push_back(both);
        }
    }
    return FrameSet(std::move(shared));
}

bool Timeline::everPlaces(const std::string& name) const {
    // A new name starts out as false, so a search that comes back to this timeline ends.
    const auto [known, isNew] = placed_.try_emplace(name);
    if (isNew) {
        known->second = std::ranges::any_of(slots, [&](const Slot& slot) {
            return slot.kind == Slot::Kind::Layer ? slot.load()->everPlaces(name) : slot.name == name;
        });
    }
    return known->second;
}

}  // namespace chinup
