#pragma once

#include <array>
#include <map>
#include <memory>

#include "render/image.h"
#include "runtime/timeline.h"

namespace chinup {

/// Keeps the images of drawings for as long as the drawings live and there is room.
class ImageCache {
public:
    /// The drawing under a transform that does not shift it. Nothing beyond `limit` is wanted.
    std::shared_ptr<const Image> get(const std::shared_ptr<const Drawing>& drawing, const Matrix& linear,
                                     const Box& limit);
    /// Drops what belongs to screens that are gone, then the longest unused beyond the budget.
    void endFrame(size_t budgetInPixels);
    void clear() { entries_.clear(); }

private:
    using Key = std::pair<const Drawing*, std::array<long, 4>>;
    struct Entry {
        std::weak_ptr<const Drawing> drawing;
        std::shared_ptr<const Image> image;
        long lastUsed = 0;
    };

    std::map<Key, Entry> entries_;
    long frame_ = 0;
    bool grown_ = false;
};

}  // namespace chinup
