/*
 * Turns a dotted path into a clip, and a clip into a point where the display list really hands the
 * pointer to it. Paths are walked step by step from a given clip. Points come from a grid laid
 * over a box, thinned to those where the clip hit is the wanted one or lies inside it. Nothing
 * here moves the pointer, so an answer holds for the display list it was worked out on.
 */
#include "playtest/aim.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "playtest/session.h"

namespace chinup {
namespace {

void collectOfClass(const Clip& holder, const std::string& className, std::vector<Clip>& found) {
    for (const Clip& clip : holder.children()) {
        // A clip is added before those inside it, which fixes the order that an index counts in.
        if (clip.className() == className) found.push_back(clip);
        collectOfClass(clip, className, found);
    }
}

Clip takeStep(const Clip& from, const std::string& step) {
    // A plain name is sought among direct children, a class after @ at any depth. An index needs
    // the @ and counts from 1, so "@stone[3]" takes found[2]; six digits at most keep std::stoul
    // in range.
    static const std::regex form(R"((@?)(\w+)(?:\[([1-9]\d{0,5})\])?)");
    std::smatch parts;
    if (!std::regex_match(step, parts, form) || (parts[3].matched && parts[1].length() == 0))
        throw Failure("expected a step of a path, found \"" + step + "\"");

    std::vector<Clip> found;
    if (parts[1].length() > 0)
        collectOfClass(from, parts[2], found);
    else
        std::ranges::copy_if(from.children(), std::back_inserter(found),
                             [&](const Clip& clip) { return clip.name() == step; });
    const size_t index = parts[3].matched ? std::stoul(parts[3]) - 1 : 0;
    return index < found.size() ? found[index] : Clip();
}

bool reaches(const DisplayList& list, Point point, const Clip& wanted) {
    Clip clip = list.clipAt(point);
    while (clip && clip != wanted) clip = clip.parent();
    return static_cast<bool>(clip);
}

std::vector<Point> grid(const Box& box, double step) {
    std::vector<Point> points;
    for (double y = box.top + step / 2; y < box.bottom; y += step)
        for (double x = box.left + step / 2; x < box.right; x += step) points.push_back({x, y});
    return points;
}

std::vector<Point> pointsReaching(const DisplayList& list, const Clip& clip, const Box& box, double step) {
    std::vector<Point> points = grid(box, step);
    std::erase_if(points, [&](Point point) { return !reaches(list, point, clip); });
    return points;
}

}  // namespace

Clip findClip(const Clip& root, const std::string& path) {
    Clip clip = root;
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('.', start), path.size());
        const std::string step = path.substr(start, end - start);
        // Only a leading "root" stands for the start itself. An empty path or a trailing dot
        // leaves an empty step, which takeStep refuses.
        if (start > 0 || step != "root") clip = takeStep(clip, step);
        start = end + 1;
    }
    return clip;
}

std::optional<Point> aimAt(const DisplayList& list, const Clip& clip) {
    const Box box = list.reachOf(clip);
    if (box.empty()) return std::nullopt;
    const double side = std::sqrt((box.right - box.left) * (box.bottom - box.top));
    // Finer grids are tried only when a coarser one misses: a box of 90 by 90 is searched in steps
    // of 10, then 2.25, then 1.
    for (const double divisions : {9, 40, 160}) {
        const std::vector<Point> points = pointsReaching(list, clip, box, std::max(1.0, side / divisions));
        if (points.empty()) continue;
        Point middle;
        for (const Point point : points)
            middle = {middle.x + point.x / points.size(), middle.y + point.y / points.size()};
        // The average can fall on a hole or a covered spot, so the nearest point that was really
        // reached is returned.
        return std::ranges::min(
            points, {}, [&](Point point) { return std::hypot(point.x - middle.x, point.y - middle.y); });
    }
    return std::nullopt;
}

Point aimNowhere(const DisplayList& list) {
    for (const Point point : grid(stageBox.grown(-100), 20)) {
        Clip clip = list.clipAt(point);
        while (clip && clip.listenerNames().empty()) clip = clip.parent();
        if (!clip) return point;
    }
    return {-1, -1};
}

bool isRoomy(const DisplayList& list, const Clip& clip, int size) {
    constexpr double step = 2;
    const std::vector<Point> points = pointsReaching(list, clip, list.reachOf(clip), step);
    Box extent;
    for (const Point point : points) extent.add(point);
    extent = extent.grown(step);
    // The points stand for 4 square pixels each, so size 40 needs 300 of them; a full disc covers
    // about 0.785 of its square.
    return std::min(extent.right - extent.left, extent.bottom - extent.top) >= size &&
           points.size() * step * step >= 0.75 * size * size;
}

}  // namespace chinup
