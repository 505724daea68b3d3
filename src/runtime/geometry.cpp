/*
 * Works out where shapes lie, what they cover and how one placement sits inside another. Boxes
 * start inside out and grow point by point, so the bounds of an outline and the box around a
 * transformed box are both gathered through Box::add. Outlines are read in two ways: contains()
 * takes each contour as closed, while along() measures it as an open path, without the side from
 * its last point back to its first.
 */
#include "runtime/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace chinup {

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

void Box::add(Point p) { add(Box{p.x, p.y, p.x, p.y}); }

void Box::add(const Box& other) {
    // An empty box that comes from within() can have finite, crossed edges that would stretch this
    // one: 0 to 10 within 20 to 30 has left 20 and right 10.
    if (other.empty()) return;
    *this = {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
             std::max(bottom, other.bottom)};
}

Box Box::within(const Box& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Matrix Matrix::rotation(double degrees) {
    const double sine = std::sin(radians(degrees));
    const double cosine = std::cos(radians(degrees));
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::skewing(double degreesX, double degreesY) {
    return {1, std::tan(radians(degreesY)), std::tan(radians(degreesX)), 1, 0, 0};
}

Matrix Matrix::operator*(const Matrix& other) const {
    const Point origin = *this * Point{other.x, other.y};
    return {a * other.a + c * other.b,
            b * other.a + d * other.b,
            a * other.c + c * other.d,
            b * other.c + d * other.d,
            origin.x,
            origin.y};
}

Box Matrix::operator*(const Box& box) const {
    Box result;
    // The default empty box has infinite edges, and infinity times a zero coefficient is not a
    // number.
    if (box.empty()) return result;
    for (double cornerX : {box.left, box.right})
        for (double cornerY : {box.top, box.bottom}) result.add(*this * Point{cornerX, cornerY});
    return result;
}

// The comparison is negated so that a determinant that is not a number counts as flattening too.
bool Matrix::flattens() const { return !(std::abs(determinant()) > 1e-7); }

Matrix Matrix::inverse() const {
    const double k = 1 / determinant();
    return {d * k, -b * k, -c * k, a * k, (c * y - d * x) * k, (b * x - a * y) * k};
}

Box Outline::bounds() const {
    Box box;
    for (const auto& contour : contours)
        for (Point p : contour) box.add(p);
    return box;
}

bool Outline::contains(Point p) const {
    int winding = 0;
    for (const auto& contour : contours) {
        for (size_t i = 0; i < contour.size(); ++i) {
            const Point from = contour[i];
            const Point to = contour[(i + 1) % contour.size()];
            const double side = (to.x - from.x) * (p.y - from.y) - (p.x - from.x) * (to.y - from.y);
            // An edge includes its end of smaller y but not the other, so a corner shared by two
            // edges is not counted twice and level edges do not count.
            if (from.y <= p.y && to.y > p.y && side > 0) ++winding;
            if (from.y > p.y && to.y <= p.y && side < 0) --winding;
        }
    }
    return winding != 0;
}

Outline::Station Outline::along(double fraction) const {
    const auto distance = [](Point from, Point to) { return std::hypot(to.x - from.x, to.y - from.y); };
    double remaining = 0;
    for (const auto& contour : contours)
        for (size_t i = 1; i < contour.size(); ++i) remaining += distance(contour[i - 1], contour[i]);
    remaining *= std::clamp(fraction, 0.0, 1.0);

    // A track without any piece of some length leaves this at the origin with heading 0.
    Station station;
    for (const auto& contour : contours) {
        for (size_t i = 1; i < contour.size(); ++i) {
            const Point from = contour[i - 1];
            const Point to = contour[i];
            const double length = distance(from, to);
            if (length == 0) continue;
            // With pieces of length 3 and 4 and a fraction of 0.5, 3.5 remains: the first piece is
            // used up, and the place is 0.5 / 4 = 0.125 along the second.
            const double part = std::min(remaining / length, 1.0);
            station = {{std::lerp(from.x, to.x, part), std::lerp(from.y, to.y, part)},
                       std::atan2(to.y - from.y, to.x - from.x) / radians(1)};
            remaining -= length;
            if (remaining <= 0) return station;
        }
    }
    return station;
}

}  // namespace chinup
