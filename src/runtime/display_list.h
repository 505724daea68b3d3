// A flat snapshot of what is on show: the one picture that both the eye and the pointer get.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "runtime/clip.h"
#include "runtime/timeline.h"

namespace chinup {

/// Valid until the next tick or pointer event.
struct DisplayList {
    /// An outline beyond which sprites are cut off, itself perhaps inside another.
    struct Window {
        const Outline* outline;
        Matrix transform;
        std::optional<size_t> outer;
    };

    /// A drawing or a hit area, as it stands on the stage.
    struct Sprite {
        const Node* node = nullptr;
        Instance* owner = nullptr;
        Matrix transform;
        Matrix atRest;  ///< The same without any keyframes: the size at which to keep its image.
        double opacity = 1;
        bool pointerThrough = false;
        std::optional<size_t> window;
    };

    DisplayList(Instance& root, long now);

    /// The innermost clip whose paint or hit area is topmost at that point.
    Clip clipAt(Point p) const { return Clip(instanceAt(p)); }
    std::shared_ptr<Instance> instanceAt(Point p) const;
    /// The paint or hit area that takes the pointer at that point, if any.
    const Sprite* spriteAt(Point p) const;
    /// A box around all that takes the pointer in a clip, on the stage.
    Box reachOf(const Clip& clip) const;

    std::vector<Sprite> sprites;  ///< Back to front.
    std::vector<Window> windows;
};

}  // namespace chinup
