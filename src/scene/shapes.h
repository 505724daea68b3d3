// SVG's geometry, as far as the game needs it for tracks, hit areas, windows and bounds.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "runtime/geometry.h"

namespace chinup {

struct Element;

/// All three throw BadValue.
Matrix readTransform(std::string_view text);
Outline readPath(std::string_view data);
/// Of a rect, circle, ellipse, line, polyline, polygon or path, before its own transform.
Outline outlineOf(const Element& shape);

/// The bounds of `outlineOf`, kept by what the shape is made of: repeated leaves, tiles and
/// bricks are worked out once rather than curve by curve each time.
class ShapeBounds {
public:
    /// Throws BadValue.
    Box of(const Element& shape);
    void forgetIfLarge();

private:
    std::unordered_map<std::string, Box> known_;
};

}  // namespace chinup
