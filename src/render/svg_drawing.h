#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/timeline.h"

namespace chinup {

struct Image;

class SvgDrawing : public Drawing {
public:
    SvgDrawing(std::string markup, Box bounds) : markup_(std::move(markup)), bounds_(bounds) {}

    Box bounds() const override { return bounds_; }
    bool paints(Point p) const override;

    /// Its pixels under a transform, cropped to the paint and to `limit`.
    Image rasterise(const Matrix& transform, const Box& limit) const;

private:
    /// One bit for each unit square, so that the pointer meets the same outline in any window.
    struct Mask {
        int left, top, width, height;
        std::vector<bool> painted;
    };
    Mask makeMask() const;

    std::string markup_;
    Box bounds_;
    mutable std::optional<Mask> mask_;
};

std::shared_ptr<const Drawing> makeSvgDrawing(std::string markup, Box bounds);

}  // namespace chinup
