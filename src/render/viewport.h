#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/geometry.h"

namespace chinup {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

/// The stage fitted into a window, with bars where the shapes differ. Drawing and pointer both use it.
class Viewport {
public:
    Viewport(int width, int height)
        : scale_(
              std::min(std::max(width, 1) / double{stageWidth}, std::max(height, 1) / double{stageHeight})) {
        // Rounding down keeps half-painted pixels off the edge.
        stage_.width = static_cast<int>(stageWidth * scale_ + 1e-6);
        stage_.height = static_cast<int>(stageHeight * scale_ + 1e-6);
        stage_.x = (width - stage_.width) / 2;
        stage_.y = (height - stage_.height) / 2;
    }

    PixelRect stage() const { return stage_; }
    Matrix toPixels() const {
        return Matrix::translation(stage_.x, stage_.y) * Matrix::scaling(scale_, scale_);
    }
    Point toStage(Point pixel) const { return toPixels().inverse() * pixel; }

private:
    double scale_;
    PixelRect stage_;
};

}  // namespace chinup
