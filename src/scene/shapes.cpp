/*
 * Turns the text of SVG shapes and transforms into outlines made of straight pieces, and into
 * matrices. outlineOf picks a way by tag: paths and point lists go through PathReader, which
 * drives a Pen, while boxes and ellipses go through roundedBox, which drives a Pen directly.
 * ShapeBounds remembers the box around each outline under the text that it came from, so that
 * equal shapes are worked out once. Text that cannot be read throws BadValue, without a file or
 * line.
 */
#include "scene/shapes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "scene/element.h"
#include "scene/errors.h"
#include "scene/text.h"

namespace chinup {
namespace {

constexpr int piecesPerCurve = 24;
constexpr size_t mostShapesKept = 50'000;

// Values of t beyond 1 are allowed and go past `to`; draw uses 2 to mirror a point.
Point between(Point from, Point to, double t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

Matrix oneTransform(const std::string& kind, const std::vector<double>& v) {
    const size_t n = v.size();
    if (kind == "translate" && (n == 1 || n == 2)) return Matrix::translation(v[0], n == 2 ? v[1] : 0);
    if (kind == "scale" && (n == 1 || n == 2)) return Matrix::scaling(v[0], v.back());
    if (kind == "rotate" && n == 1) return Matrix::rotation(v[0]);
    // The rightmost factor acts first: the centre is moved to the origin, the turn is made, and
    // the centre is moved back.
    if (kind == "rotate" && n == 3)
        return Matrix::translation(v[1], v[2]) * Matrix::rotation(v[0]) * Matrix::translation(-v[1], -v[2]);
    if (kind == "skewX" && n == 1) return Matrix::skewing(v[0], 0);
    if (kind == "skewY" && n == 1) return Matrix::skewing(0, v[0]);
    if (kind == "matrix" && n == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
    throw BadValue("broken transform " + inQuotes(kind));
}

/// Draws an outline with the strokes of SVG's path language.
class Pen {
public:
    Point position() const { return position_; }
    Outline finish() { return std::move(outline_); }

    void moveTo(Point p) {
        outline_.contours.push_back({p});
        position_ = p;
    }
    // Needs an open contour, so a moveTo must come first. PathReader insists on a leading M, and
    // roundedBox starts with a moveTo.
    void lineTo(Point p) {
        outline_.contours.back().push_back(p);
        position_ = p;
    }
    // Opens a new contour at the starting point, because a path may go on after Z without another
    // M.
    void close() {
        lineTo(outline_.contours.back().front());
        moveTo(position_);
    }

    // Finds each point by repeated halfway steps, with t in place of the half. At t = 1 they all
    // land on their far ends, so the last piece stops exactly at `end`.
    void curveTo(Point first, Point second, Point end) {
        const Point start = position_;
        for (int i = 1; i <= piecesPerCurve; ++i) {
            const double t = static_cast<double>(i) / piecesPerCurve;
            const Point middle = between(first, second, t);
            lineTo(between(between(between(start, first, t), middle, t),
                           between(middle, between(second, end, t), t), t));
        }
    }

    void arcTo(Point radii, double tilt, bool large, bool clockwise, Point end) {
        // Also keeps the chord below from being zero, as it is divided by.
        if (radii.x == 0 || radii.y == 0 || end == position_) return lineTo(end);
        // Work where the ellipse is a circle, which grows if it is too small to span the chord.
        const Matrix fromCircle =
            Matrix::rotation(tilt) * Matrix::scaling(std::abs(radii.x), std::abs(radii.y));
        const Point from = fromCircle.inverse() * position_;
        const Point to = fromCircle.inverse() * end;
        const double chord = std::hypot(to.x - from.x, to.y - from.y);
        // Radii of 5 across a distance of 20 give a chord of 4 on the unit circle, so the radius
        // becomes 2 and the arc is drawn as if the radii were 10.
        const double radius = std::max(1.0, chord / 2);
        // How far the centre lies from the middle of the chord, in chord lengths. Two circles fit
        // through both ends, and the sign picks the one on which the wanted direction gives the
        // wanted size of arc.
        const double aside =
            std::sqrt(radius * radius - chord * chord / 4) / chord * (large == clockwise ? -1 : 1);
        const Point middle = between(from, to, 0.5);
        const Point centre{middle.x - (to.y - from.y) * aside, middle.y + (to.x - from.x) * aside};

        const double start = std::atan2(from.y - centre.y, from.x - centre.x);
        double sweep = std::atan2(to.y - centre.y, to.x - centre.x) - start;
        // The difference of two angles may run the wrong way round. From 170 to -170 degrees it is
        // -340; clockwise, where angles grow, a full turn more makes it 20.
        if (clockwise != (sweep > 0)) sweep += (clockwise ? 2 : -2) * std::numbers::pi;
        for (int i = 1; i < 2 * piecesPerCurve; ++i) {
            const double angle = start + sweep * i / (2 * piecesPerCurve);
            lineTo(fromCircle *
                   Point{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
        }
        // The given end is used instead of a computed one, so rounding does not build up along the
        // path.
        lineTo(end);
    }

private:
    Outline outline_;
    Point position_;
};

class PathReader {
public:
    explicit PathReader(std::string_view data) : rest_(data) {}

    Outline read() {
        char command = 0;
        for (skipSeparators(rest_); !rest_.empty(); skipSeparators(rest_)) {
            if (const auto letter = static_cast<unsigned char>(rest_[0]); std::isalpha(letter)) {
                relative_ = std::islower(letter);
                if (command == 0 && std::toupper(letter) != 'M') fail();
                command = static_cast<char>(std::toupper(letter));
                rest_.remove_prefix(1);
            } else if (command == 'M') {
                // Further pairs after an M are lines: `M0 0 10 10` moves to 0,0 and draws to
                // 10,10. `relative_` stays as the M or m left it.
                command = 'L';
            } else if (command == 'Z') {
                // Z takes no numbers, so drawing it again would use up no text and the loop would
                // never end.
                fail();
            }
            draw(command);
        }
        return pen_.finish();
    }

private:
    void draw(char command) {
        const Point here = pen_.position();
        const bool carriesOn = (command == 'S' && (last_ == 'C' || last_ == 'S')) ||
                               (command == 'T' && (last_ == 'Q' || last_ == 'T'));
        // With the last control point at 1,1 and the pen at 3,1, the mirrored one is 5,1. After
        // any other kind of command it is the pen's own position. This has to be settled before
        // `last_` and `control_` change.
        const Point mirrored = carriesOn ? between(control_, here, 2) : here;
        last_ = command;
        switch (command) {
            case 'M':
                return pen_.moveTo(point());
            case 'L':
                return pen_.lineTo(point());
            case 'H':
                return pen_.lineTo({number() + (relative_ ? here.x : 0), here.y});
            case 'V':
                return pen_.lineTo({here.x, number() + (relative_ ? here.y : 0)});
            case 'Z':
                return pen_.close();
            case 'C':
            case 'S': {
                // The pen stays put until curveTo, so in a relative command all three points count
                // from the start of the curve.
                const Point first = command == 'C' ? point() : mirrored;
                control_ = point();
                return pen_.curveTo(first, control_, point());
            }
            case 'Q':
            case 'T': {
                control_ = command == 'Q' ? point() : mirrored;
                const Point end = point();
                // Turns a quadratic curve into the same cubic one: from 0 to 6 with its control at
                // 3, the two cubic controls are 2 and 4. `control_` keeps the quadratic one for a
                // T that may follow.
                return pen_.curveTo(between(here, control_, 2. / 3), between(end, control_, 2. / 3), end);
            }
            case 'A': {
                // Braces fix the order of evaluation from left to right, so the first number is
                // the x radius. As arguments of a plain function call the two could be read in
                // either order.
                const Point radii{number(), number()};
                const double tilt = number();
                const bool large = flag();
                const bool clockwise = flag();
                return pen_.arcTo(radii, tilt, large, clockwise, point());
            }
            default:
                fail();
        }
    }

    double number() {
        const auto taken = takeNumber(rest_);
        if (!taken) fail();
        return *taken;
    }

    Point point() {
        const Point origin = relative_ ? pen_.position() : Point{};
        return {origin.x + number(), origin.y + number()};
    }

    // Takes a single character, because flags may be run together with what follows: in `0110 5`
    // the flags are 0 and 1, and the point is 10,5.
    bool flag() {
        skipSeparators(rest_);
        const bool set = rest_.starts_with('1');
        if (!set && !rest_.starts_with('0')) fail();
        rest_.remove_prefix(1);
        return set;
    }

    [[noreturn]] void fail() const {
        throw BadValue("broken path at " +
                       (rest_.empty() ? "its end" : inQuotes(std::string(rest_.substr(0, 24)))));
    }

    std::string_view rest_;
    Pen pen_;
    bool relative_ = false;
    char last_ = 0;
    Point control_;
};

Outline roundedBox(const Box& box, Point radii) {
    // A radius stops at half the side: in a box 10 wide, 8 becomes 5. With radii of exactly half,
    // the sides shrink to nothing and four quarter arcs make an ellipse.
    radii = {std::min(radii.x, (box.right - box.left) / 2), std::min(radii.y, (box.bottom - box.top) / 2)};
    Pen pen;
    pen.moveTo({box.left + radii.x, box.top});
    const auto sideAndCorner = [&](Point sideEnd, Point cornerEnd) {
        pen.lineTo(sideEnd);
        pen.arcTo(radii, 0, false, true, cornerEnd);
    };
    sideAndCorner({box.right - radii.x, box.top}, {box.right, box.top + radii.y});
    sideAndCorner({box.right, box.bottom - radii.y}, {box.right - radii.x, box.bottom});
    sideAndCorner({box.left + radii.x, box.bottom}, {box.left, box.bottom - radii.y});
    sideAndCorner({box.left, box.top + radii.y}, {box.left + radii.x, box.top});
    return pen.finish();
}

}  // namespace

Matrix readTransform(std::string_view text) {
    Matrix matrix;
    for (skipSeparators(text); !text.empty(); skipSeparators(text)) {
        const size_t open = text.find('(');
        const size_t close = text.find(')');
        // A missing `(` is caught as well, since npos is greater than any position.
        if (close == std::string_view::npos || open > close)
            throw BadValue("broken transform " + inQuotes(std::string(text)));
        // Transforms apply from right to left: `translate(10) scale(2)` takes x = 1 to 2 and then
        // to 12.
        matrix = matrix *
                 oneTransform(trim(text.substr(0, open)), toNumbers(text.substr(open + 1, close - open - 1)));
        text.remove_prefix(close + 1);
    }
    return matrix;
}

Outline readPath(std::string_view data) { return PathReader(data).read(); }

Outline outlineOf(const Element& shape) {
    const auto number = [&](const char* name) { return shape.number(name, 0); };
    const double r = number("r");
    // Each radius falls back on the other and then on `r`, so a rect with only rx=4 gets 4 both
    // ways, and a circle gets `r` twice.
    const Point radii{shape.number("rx", shape.number("ry", r)), shape.number("ry", shape.number("rx", r))};
    if (shape.tag == "path") return readPath(shape.get("d"));
    // The first pair becomes the move and the others become lines, as after any M.
    if (shape.tag == "polygon" || shape.tag == "polyline") return readPath("M" + shape.get("points"));
    if (shape.tag == "line") return {{{{number("x1"), number("y1")}, {number("x2"), number("y2")}}}};
    if (shape.tag == "rect")
        return roundedBox(
            {number("x"), number("y"), number("x") + number("width"), number("y") + number("height")}, radii);
    if (shape.tag == "circle" || shape.tag == "ellipse") {
        const Point centre{number("cx"), number("cy")};
        return roundedBox({centre.x - radii.x, centre.y - radii.y, centre.x + radii.x, centre.y + radii.y},
                          radii);
    }
    throw BadValue("expected a plain shape, found <" + shape.tag + ">");
}

Box ShapeBounds::of(const Element& shape) {
    // What outlineOf reads, and nothing else, so that the same text gives the same outline. No
    // document can hold a NUL, which keeps the pieces apart.
    std::string key = shape.tag;
    const auto add = [&](std::string_view name) { (key += '\0') += shape.get(name); };
    for (const char* name : {"r", "rx", "ry"}) add(name);
    if (shape.tag == "path") {
        add("d");
    } else if (shape.tag == "polygon" || shape.tag == "polyline") {
        add("points");
    } else {
        // Must name whatever outlineOf reads for these tags. An attribute used there but left out
        // here would give two different shapes the same box.
        for (const char* name : {"x", "y", "width", "height", "x1", "y1", "x2", "y2", "cx", "cy"}) add(name);
    }
    if (const auto found = known_.find(key); found != known_.end()) return found->second;
    // If this throws, nothing is stored, and the same shape throws again next time.
    const Box bounds = outlineOf(shape).bounds();
    known_.emplace(std::move(key), bounds);
    return bounds;
}

// `of` only ever adds, so the limit holds only as far as this is called. It drops everything at
// once, from 50,001 shapes on; boxes already handed out are copies and stay good.
void ShapeBounds::forgetIfLarge() {
    if (known_.size() > mostShapesKept) known_.clear();
}

}  // namespace chinup
