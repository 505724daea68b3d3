// The attributes that speak of frames. All throw BadValue.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/timeline.h"
#include "scene/element.h"

namespace chinup {

/// The frames that an attribute can name: those of a clip, or of a clock.
struct Frames {
    int count = 1;
    std::shared_ptr<std::map<std::string, int>> labels = std::make_shared<std::map<std::string, int>>();
    bool ofClock = false;

    /// A number or a label. A key may close a clock's loop one frame past its end.
    int read(const std::string& word, bool forKey = false) const;
    /// `1-64 70 80-`, or `all`.
    FrameSet readSet(const std::string& text) const;
};

/// From `t:frames` and `t:labels`.
Frames readFrames(const Element& clip);
/// From `t:stop`, `t:goto` and `t:sounds`.
void readActions(const Element& clip, const Frames& frames, Timeline& timeline);
/// From `t:loop` or `t:once`.
std::optional<Clock> readClock(const Element& element);
/// From `t:keys` and the attributes that go with it; null if it has none.
std::unique_ptr<Motion> readMotion(const Element& element, const Frames& frames);

}  // namespace chinup
