#pragma once

#include <array>
#include <map>
#include <memory>

#include "render/image.h"
#include "render/svg_drawing.h"

namespace chinup {

/// Keeps the images of drawings for as long as the drawings live and there is room.
class ImageCache {
public:
    /// The drawing under a transform that does not shift it. A new image is empty until paintNew().
    std::shared_ptr<const Image> get(const std::shared_ptr<const Drawing>& drawing, const Matrix& linear);
    /// Has the image that get() would give painted on a thread of its own, if it is small enough and
    /// not kept already. Nothing beyond `limit` is wanted.
    void paintAhead(const std::shared_ptr<const Drawing>& drawing, const Matrix& linear, const Box& limit);
    /// Drops all that this frame has not asked for.
    void dropUnused();
    /// Nothing beyond `limit` is wanted.
    void paintNew(const Box& limit) { SvgDrawing::rasterise(new_, limit); }
    /// Drops the images of drawings that are gone, then the longest unused beyond the budget. Tells
    /// whether any image was painted in this frame.
    bool endFrame(size_t budgetInPixels);
    void clear() { entries_.clear(); }
    /// On every thread that paints, the one that paints ahead included.
    void forgetFonts();

    struct Ahead;

private:
    using Key = std::pair<const Drawing*, std::array<long, 4>>;
    struct Entry {
        Entry() = default;
        Entry(const Entry&) = delete;
        ~Entry();
        std::weak_ptr<const Drawing> drawing;
        std::shared_ptr<const Image> image;
        long lastUsed = 0;
        std::shared_ptr<Ahead> ahead;  ///< While it may still be painting elsewhere.
    };

    static Key keyOf(const std::shared_ptr<const Drawing>& drawing, const Matrix& linear);
    /// Drops the images of drawings that are gone, then the longest unused beyond the budget, but none
    /// that the frame `shown` used.
    void keepWithin(size_t budgetInPixels, long shown);

    std::map<Key, Entry> entries_;
    long frame_ = 0;
    std::vector<SvgDrawing::Order> new_;  ///< In this frame.
};

}  // namespace chinup
