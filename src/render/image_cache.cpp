#include "render/image_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace chinup {

std::shared_ptr<const Image> ImageCache::get(const std::shared_ptr<const Drawing>& drawing,
                                             const Matrix& linear) {
    const auto rounded = [](double factor) { return std::lround(factor * 4096); };
    Entry& entry = entries_[{drawing.get(),
                             {rounded(linear.a), rounded(linear.b), rounded(linear.c), rounded(linear.d)}}];
    if (entry.drawing.expired()) {  // New, or left by a drawing that once had this address.
        entry.drawing = drawing;
        const auto image = std::make_shared<Image>();
        new_.push_back({static_cast<const SvgDrawing*>(drawing.get()), linear, image.get()});
        entry.image = image;
    }
    entry.lastUsed = frame_;
    return entry.image;
}

void ImageCache::dropUnused() {
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.lastUsed != frame_; });
}

bool ImageCache::endFrame(size_t budgetInPixels) {
    const long shown = frame_++;
    if (std::exchange(new_, {}).empty()) return false;
    std::erase_if(entries_, [](const auto& entry) { return entry.second.drawing.expired(); });

    std::multimap<long, Key, std::greater<>> newestFirst;
    for (const auto& [key, entry] : entries_) newestFirst.emplace(entry.lastUsed, key);
    size_t pixels = 0;
    for (const auto& [lastUsed, key] : newestFirst) {
        const Image& image = *entries_.at(key).image;
        pixels += static_cast<size_t>(image.width) * image.height;
        if (pixels > budgetInPixels && lastUsed != shown) entries_.erase(key);
    }
    return true;
}

}  // namespace chinup
