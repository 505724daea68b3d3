#pragma once

#include <limits>
#include <vector>

namespace chinup {

inline constexpr int stageWidth = 1280;
inline constexpr int stageHeight = 720;

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

/// Empty until it is given a point.
struct Box {
    static constexpr double far = std::numeric_limits<double>::infinity();
    double left = far, top = far, right = -far, bottom = -far;

    bool empty() const { return left > right || top > bottom; }
    bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    void add(Point p);
    void add(const Box& other);
    Box grown(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    Box within(const Box& other) const;
};

inline constexpr Box stageBox{0, 0, stageWidth, stageHeight};

/// An affine transform, in SVG's order. In `a * b`, `b` acts first.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);
    static Matrix skewing(double degreesX, double degreesY);

    Matrix operator*(const Matrix& other) const;
    Point operator*(Point p) const { return {a * p.x + c * p.y + x, b * p.x + d * p.y + y}; }
    Box operator*(const Box& box) const;
    bool operator==(const Matrix&) const = default;

    double determinant() const { return a * d - b * c; }
    /// Only of a matrix that does not flatten.
    Matrix inverse() const;
    bool flattens() const;
    Matrix linear() const { return {a, b, c, d, 0, 0}; }
};

double radians(double degrees);

/// A shape or a track, with its curves cut into short straight pieces.
struct Outline {
    std::vector<std::vector<Point>> contours;

    Box bounds() const;
    /// By the non-zero winding rule, every contour taken as closed.
    bool contains(Point p) const;

    struct Station {
        Point position;
        double heading = 0;  ///< In degrees.
    };
    /// The place at a fraction of the whole length.
    Station along(double fraction) const;
};

}  // namespace chinup
