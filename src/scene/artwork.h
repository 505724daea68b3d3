#pragma once

#include <span>
#include <string>

#include "runtime/geometry.h"
#include "runtime/timeline.h"
#include "scene/element.h"

namespace chinup {

/// Still elements as plain SVG that needs nothing else: no stylesheet, no other document.
struct Artwork {
    std::string markup;
    Box bounds;          ///< Generous: the renderer crops to the paint.
    ElementBoxes boxes;  ///< Each element of the markup, by where it begins, with a generous box.
};

class ShapeBounds;

/// `inherited` is a group that carries the paint which the elements get from around them.
/// `shapes` remembers the bounds of shapes from one drawing to the next.
Artwork writeArtwork(std::span<const Element> elements, const Element& inherited, ShapeBounds& shapes);

/// The same clip path with any `use` in it replaced by the shapes that it places.
Element withPlainShapes(const Element& clipPath);

}  // namespace chinup
