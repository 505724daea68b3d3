// SVG's geometry, as far as the game needs it for tracks, hit areas, windows and bounds.
#pragma once

#include <string_view>

#include "runtime/geometry.h"

namespace chinup {

struct Element;

/// All three throw BadValue.
Matrix readTransform(std::string_view text);
Outline readPath(std::string_view data);
/// Of a rect, circle, ellipse, line, polyline, polygon or path, before its own transform.
Outline outlineOf(const Element& shape);

}  // namespace chinup
