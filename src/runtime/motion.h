#pragma once

#include <array>
#include <optional>
#include <vector>

#include "runtime/geometry.h"

namespace chinup {

enum class Easing { Smooth, Linear, In, Out, Back, Windup, Bounce, Spring, Hold };

struct Key {
    int frame = 1;
    double value = 0;
    Easing easing = Easing::Smooth;  ///< Of the way to this key.
};

/// Keyframes: one run of keys, in frame order, for each property that changes.
struct Motion {
    enum Property { X, Y, Rotate, Skew, Scale, ScaleX, ScaleY, Opacity, Along, propertyCount };

    std::array<std::vector<Key>, propertyCount> keys;
    Point pivot;
    Outline track;
    std::optional<double> heading;  ///< Set if it turns with the track; added to the track's direction.

    Matrix transformAt(int frame) const;
    double opacityAt(int frame) const;
};

}  // namespace chinup
