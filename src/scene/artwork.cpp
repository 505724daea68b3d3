/*
 * Writes elements out as one self-contained piece of SVG and works out generous boxes for them on
 * the way. A Writer walks the tree, passing Surroundings down and appending markup to one string,
 * while boxes come back up in the coordinates of the whole drawing. What an attribute refers to
 * goes into a numbered list of definitions, put in front of the body only at the end, so offsets
 * noted until then are shifted. A Writer serves for one artwork, since its boxes are moved out
 * with the result.
 */
#include "scene/artwork.h"

#include <algorithm>
#include <utility>

#include "scene/shapes.h"
#include "scene/text.h"

namespace chinup {
namespace {

/// What an element inherits, as far as it bears on bounds and on opacity.
struct Surroundings {
    Matrix transform;
    double strokeWidth = 1;
    double fontSize = 16;
    double letterSpacing = 0;
    double fillOpacity = 1;
    double strokeOpacity = 1;
    double fade = 1;  ///< Opacity that is still to be applied.

    // A missing attribute keeps the value from outside, but opacity multiplies: 0.5 inside 0.5
    // leaves a fade of 0.25.
    Surroundings inside(const Element& element) const {
        return {transform * readTransform(element.get("transform")),
                element.number("stroke-width", strokeWidth),
                element.number("font-size", fontSize),
                element.number("letter-spacing", letterSpacing),
                element.number("fill-opacity", fillOpacity),
                element.number("stroke-opacity", strokeOpacity),
                fade * element.number("opacity", 1)};
    }
};

void appendEscaped(std::string_view text, std::string& out) {
    for (size_t special; (special = text.find_first_of("<&\"")) != std::string_view::npos;) {
        out += text.substr(0, special);
        out += text[special] == '<' ? "&lt;" : text[special] == '&' ? "&amp;" : "&quot;";
        text.remove_prefix(special + 1);
    }
    out += text;
}

/// No letter is wider than the font is high, whichever way the text is anchored.
Box textBounds(const Element& text, const Surroundings& around, Point& pen, double& length) {
    pen = {text.number("x", pen.x) + text.number("dx", 0), text.number("y", pen.y) + text.number("dy", 0)};
    // The pen and length carry over from run to run, and the length counts to both sides because
    // the anchor is not looked at. Five plain letters of size 10 at x 100, without extra spacing,
    // give a box from 50 to 150.
    length += static_cast<double>(text.text.size()) * (around.fontSize + around.letterSpacing);
    Box box{pen.x - length, pen.y - 1.2 * around.fontSize, pen.x + length, pen.y + 0.5 * around.fontSize};
    for (const Element& run : text.children) box.add(textBounds(run, around.inside(run), pen, length));
    return box;
}

Box clipBounds(const Element& clipPath, ShapeBounds& shapes) {
    Box box;
    for (const Element& shape : withPlainShapes(clipPath).children)
        box.add(readTransform(clipPath.get("transform") + shape.get("transform")) * shapes.of(shape));
    return box;
}

class Writer {
public:
    explicit Writer(ShapeBounds& shapes) : shapes_(shapes) {}

    Artwork write(std::span<const Element> elements, const Element& inherited) {
        std::string body;
        const Surroundings around = Surroundings().inside(inherited);
        openTag(inherited, "g", body);
        body += ">";
        Box bounds;
        for (const Element& element : elements) bounds.add(write(element, around, body));
        body += "</g>";

        std::string markup;
        for (size_t i = 0; i < definitions_.size(); ++i) {
            // The id is added only now, behind the tag name, so that define() can compare
            // definitions by their bare markup.
            const size_t afterTag = definitions_[i].find_first_of(" >");
            markup += std::string(definitions_[i]).insert(afterTag, " id=\"d" + std::to_string(i) + "\"");
        }
        // The body follows the definitions.
        for (auto& [begin, box] : boxes_) begin += markup.size();
        // Entries are added as elements close, so the outermost group comes last although it
        // begins first.
        boxes_.emplace_back(markup.size(), bounds);
        return {markup + body, bounds, std::move(boxes_)};
    }

private:
    Box write(const Element& element, const Surroundings& outer, std::string& out) {
        const size_t begin = out.size();
        const Box bounds = writeElement(element, outer, out);
        if (!element.tag.empty()) boxes_.emplace_back(begin, bounds);
        return bounds;
    }

    Box writeElement(const Element& element, const Surroundings& outer, std::string& out) {
        if (element.tag.empty()) {
            appendEscaped(element.text, out);
            return {};
        }
        Surroundings around = element.blame([&] { return outer.inside(element); });
        const std::string tag = element.isGroup() ? "g" : element.tag;
        // A tspan is covered by the box of its text, and stops, gradients, patterns and clip paths
        // show nothing where they stand.
        const bool painted = !element.isGroup() && tag != "tspan" && tag != "stop" && !definingPaint(tag);

        // Real opacity costs a scratch image the size of the whole drawing, so only a group of
        // several things gets it.
        const bool fadesPaint = painted && around.fade != 1;
        // The element's own paint opacities are left out because the next step writes them with
        // the fade multiplied in, and XML forbids giving an attribute twice. A fill-opacity of 0.5
        // under a fade of 0.4 becomes 0.2.
        openTag(element, tag, out, fadesPaint);
        if (fadesPaint) {
            out += " fill-opacity=\"" + fromNumber(around.fillOpacity * around.fade) +
                   "\" stroke-opacity=\"" + fromNumber(around.strokeOpacity * around.fade) + "\"";
            around.fade = 1;
        } else if (around.fade != 1 && element.children.size() > 1) {
            // The group takes the whole fade and its children start again from 1. With a single
            // child nothing is written here and the fade passes down to it.
            out += " opacity=\"" + fromNumber(std::exchange(around.fade, 1)) + "\"";
        }
        out += ">";
        Box bounds;
        for (const Element& child : element.children) bounds.add(write(child, around, out));
        ((out += "</") += tag) += '>';

        // Only an unpainted element's box is cut here; a painted one returns its uncut shape
        // below, which is merely larger.
        if (const Attribute* clip = element.find("clip-path"); clip && clip->reference && !bounds.empty())
            bounds = bounds.within(around.transform * clipBounds(*clip->reference, shapes_));
        if (!painted) return bounds;
        Point pen;
        double length = 0;
        const Box shape = element.blame(
            [&] { return tag == "text" ? textBounds(element, around, pen, length) : shapes_.of(element); });
        // A mitre at SVG's default limit of 4 reaches up to two stroke widths beyond the path.
        // Growing before the transform scales that margin along with the stroke.
        return around.transform * shape.grown(2 * around.strokeWidth);  // Room for mitred corners.
    }

    static bool definingPaint(const std::string& tag) {
        return tag == "clipPath" || tag == "pattern" || tag.ends_with("Gradient");
    }

    // Leaves the tag open: the caller may add attributes and has to write the bracket that ends
    // it.
    void openTag(const Element& element, const std::string& tag, std::string& out,
                 bool skipPaintOpacity = false) {
        (out += '<') += tag;
        for (const auto& [name, value, reference] : element.attributes) {
            if (name == "opacity" || name.starts_with("t:") || (name == "href" && !reference)) continue;
            if (skipPaintOpacity && (name == "fill-opacity" || name == "stroke-opacity")) continue;
            ((out += ' ') += name) += "=\"";
            if (!reference) {
                appendEscaped(value, out);
            } else {
                // define() writes into a string of its own, so it can run while this tag is still
                // half written, even for definitions that refer to others.
                const std::string id = "#d" + std::to_string(define(*reference));
                out += name == "href" ? id : "url(" + id + ")";
            }
            out += '"';
        }
    }

    size_t define(const Element& definition) {
        std::string markup;
        const size_t boxesBefore = boxes_.size();
        write(definition.tag == "clipPath" ? withPlainShapes(definition) : definition, {}, markup);
        boxes_.resize(boxesBefore);  // They lie in the definitions, which are never cut.
        // Equal definitions share one number. Nothing is removed from the list, so a number
        // already written into a reference stays right.
        const size_t index = std::ranges::find(definitions_, markup) - definitions_.begin();
        if (index == definitions_.size()) definitions_.push_back(std::move(markup));
        return index;
    }

    ShapeBounds& shapes_;
    std::vector<std::string> definitions_;
    ElementBoxes boxes_;
};

// Transforms are joined from the outside in: scale(2) on a shape inside a group with translate(10)
// becomes translate(10) scale(2).
void collectShapes(const Element& group, const std::string& transform, std::vector<Element>& shapes) {
    for (const Element& child : group.children) {
        const std::string combined = transform + " " + child.get("transform");
        if (child.isGroup()) {
            collectShapes(child, combined, shapes);
            continue;
        }
        shapes.push_back(child);
        if (!trim(combined).empty()) shapes.back().set({"transform", trim(combined)});
    }
}

}  // namespace

Element withPlainShapes(const Element& clipPath) {
    Element plain = clipPath;
    plain.children.clear();
    // Starts with no transform, because the copy keeps the clip path's own and would otherwise
    // apply it twice.
    collectShapes(clipPath, "", plain.children);
    return plain;
}

Artwork writeArtwork(std::span<const Element> elements, const Element& inherited, ShapeBounds& shapes) {
    return Writer(shapes).write(elements, inherited);
}

}  // namespace chinup
