/*
 * Turns runs of keys into a transform and an opacity for a given frame. Each property is looked up
 * by itself in valueAt(), which finds the keys on either side of the frame, bends the way between
 * them with ease() and falls back on a rest value where there are no keys.
 */
#include "runtime/motion.h"

#include <algorithm>
#include <cmath>

namespace chinup {
namespace {

/// A fall and three ever smaller hops.
double bounce(double t) {
    // Each hop is a parabola with its turning point at t = top / 2.75, where it is `height` short
    // of 1. As 7.5625 is 2.75 squared, neighbouring hops meet at 1: at t = 2 / 2.75 the second
    // gives 0.25 + 0.75.
    const auto hop = [t](double top, double height) {
        return 7.5625 * std::pow(t - top / 2.75, 2) + 1 - height;
    };
    if (t < 1 / 2.75) return hop(0, 1);
    if (t < 2 / 2.75) return hop(1.5, 1. / 4);
    if (t < 2.5 / 2.75) return hop(2.25, 1. / 16);
    return hop(2.625, 1. / 64);
}

// Goes below 0 before it rises: at t = 0.5 it is 0.25 * (1.35 - 1.7) = -0.0875.
double windup(double t) { return t * t * (2.7 * t - 1.7); }

double ease(Easing easing, double t) {
    switch (easing) {
        case Easing::Smooth:
            return t * t * (3 - 2 * t);
        case Easing::Linear:
            return t;
        case Easing::In:
            return t * t;
        case Easing::Out:
            return t * (2 - t);
        case Easing::Back:
            return 1 - windup(1 - t);
        case Easing::Windup:
            return windup(t);
        case Easing::Bounce:
            return bounce(t);
        case Easing::Spring:
            // Swings past 1 and back, ever less, and lands on 1 because the cube is 0 at the end.
            return 1 - std::pow(1 - t, 3) * std::cos(radians(900 * t));
        case Easing::Hold:
            return 0;
    }
    return t;
}

double valueAt(const std::vector<Key>& keys, int frame, double withoutKeys) {
    if (keys.empty()) return withoutKeys;
    // The first key after the frame, so the one before it is at or before the frame and the
    // division below is never by zero. From 0 at frame 1 to 10 at frame 5, frame 2 has t = 0.25,
    // which gives 2.5 if linear.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    const double t = static_cast<double>(frame - last.frame) / (next->frame - last.frame);
    return std::lerp(last.value, next->value, ease(next->easing, t));
}

}  // namespace

Matrix Motion::transformAt(int frame) const {
    const auto value = [&](Property property, double rest) { return valueAt(keys[property], frame, rest); };
    const Outline::Station station = track.along(value(Along, 0));
    const double turn = value(Rotate, 0) + (heading ? *heading + station.heading : 0);
    const double scale = value(Scale, 1);
    // Read from the right: the pivot goes to the origin, the part is scaled, skewed and turned
    // there, and then it is put back and moved.
    return Matrix::translation(value(X, 0) + station.position.x + pivot.x,
                               value(Y, 0) + station.position.y + pivot.y) *
           Matrix::rotation(turn) * Matrix::skewing(value(Skew, 0), 0) *
           Matrix::scaling(scale * value(ScaleX, 1), scale * value(ScaleY, 1)) *
           Matrix::translation(-pivot.x, -pivot.y);
}

// Easings that overshoot can carry the value out of range.
double Motion::opacityAt(int frame) const { return std::clamp(valueAt(keys[Opacity], frame, 1), 0.0, 1.0); }

}  // namespace chinup
