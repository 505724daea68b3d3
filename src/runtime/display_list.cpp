/*
 * Flattens the tree of living clips into a list of sprites in drawing order, then answers pointer
 * questions from that list. `Collector` walks down from the root, handing each node the transform,
 * opacity, window and time of what surrounds it. Slots lead on into other clips, which bring their
 * own frame, or into layers, which keep the current time. `spriteAt()` reads the list backwards to
 * find what is on top, and `reachOf()` gathers the area that a clip covers.
 */
#include "runtime/display_list.h"

#include <algorithm>
#include <ranges>

#include "runtime/instance.h"

namespace chinup {
namespace {

using Sprite = DisplayList::Sprite;

// A node fainter than this is left out with all its children, so it cannot be hit either.
constexpr double fadedOut = 0.01;

struct Time {
    int frame;
    // Inside a clock:
    const Clock* clock = nullptr;
    long elapsed = 0;    ///< Ticks since this came on show.
    long intoRound = 0;  ///< Ticks since the clock's frame 1. They go on where a `t:once` comes to rest.
};

class Collector {
public:
    Collector(DisplayList& list, long now) : list_(list), now_(now) {}

    void add(Instance& clip, Sprite place) {
        // Hides the clips inside it as well, since they are reached only through this one.
        if (!clip.visible) return;
        place.owner = &clip;
        place.transform = place.transform * Matrix::translation(clip.position.x, clip.position.y);
        place.pointerThrough |= clip.pointerThrough;
        // A clip starts with a fresh time: its own frame and no clock, whatever clock runs around
        // it.
        add(clip.layer().timeline->picture, clip.layer(), {clip.frame()}, place);
    }

private:
    void add(const Node& node, const Layer& layer, Time time, const Sprite& around) {
        // The span is judged by the surrounding time, before the node's own clock is read below.
        const auto shownFrom = node.on.startOfSpanWith(time.frame);
        if (!shownFrom) return;
        const bool comesAndGoes = time.clock && (*shownFrom > 1 || !node.on.contains(time.clock->length));
        // A node shown for part of the round counts from the start of its span. If it appears at
        // frame 4 and the clock is 5 ticks into its round, at frame 6, it has been on show for 5 +
        // 1 - 4 = 2 ticks. The minimum matters with a head start, when the clock itself has been
        // on show for less time than that.
        if (comesAndGoes) time.elapsed = std::min(time.elapsed, time.intoRound + 1 - *shownFrom);
        if (node.clock) time = read(*node.clock, *around.owner, layer, time);

        // Works on a copy, so siblings do not affect one another.
        Sprite place = around;
        place.node = &node;
        place.transform = place.transform * node.transform;
        // Leaves out the node's motion and the clip's own position, which go into `transform`
        // alone.
        place.atRest = place.atRest * node.transform;
        place.opacity *= node.opacity;
        place.pointerThrough |= node.pointerThrough;
        if (node.motion) {
            place.transform = place.transform * node.motion->transformAt(time.frame);
            place.opacity *= node.motion->opacityAt(time.frame);
        }
        // Flattened nodes have to go, because hit tests invert the transform.
        if (place.opacity < fadedOut || place.transform.flattens()) return;
        if (node.window) {
            // Each window keeps the index of the one around it, which forms a chain from the
            // innermost outwards. The node's own drawing, added below, is inside the new window
            // too.
            list_.windows.push_back({&*node.window, place.transform, place.window});
            place.window = list_.windows.size() - 1;
        }

        // A node goes in before its children, and so lies beneath them.
        if (node.drawing || node.hitArea) list_.sprites.push_back(place);
        for (const Node& child : node.children) add(child, layer, time, place);
        if (!node.slot) return;
        const Layer::Occupant& occupant = layer.occupants[*node.slot];
        if (occupant.clip) add(*occupant.clip, place);
        if (occupant.layer) add(occupant.layer->timeline->picture, *occupant.layer, time, place);
    }

    static int frameOfNeighbour(const Instance& clip, const std::string& name) {
        const auto parent = clip.parent.lock();
        const auto neighbour = parent ? parent->child(name) : nullptr;
        // Falls back to frame 1, which makes the elapsed time 0 for a clock that follows it.
        return neighbour ? neighbour->frame() : 1;
    }

    Time read(const Clock& clock, const Instance& owner, const Layer& layer, Time outer) const {
        // A nested clock starts from the time its surroundings have been on show; an outermost one
        // counts from when its slot was filled, or from now if that is not noted.
        long elapsed = outer.clock ? outer.elapsed : now_ - layer.occupants[clock.slot].since.value_or(now_);
        if (!clock.follows.empty()) elapsed = frameOfNeighbour(owner, clock.follows) - 1;
        const long passed = elapsed + clock.headStart;
        // With length 10, a head start of 3 and 12 ticks elapsed, 15 have passed. A looping clock
        // is then 5 into its round and shows frame 6; one that does not loop rests on frame 10
        // while `intoRound` goes on to 15. A looping clock needs a length above 0.
        const long intoRound = clock.loops ? passed % clock.length : passed;
        return {static_cast<int>(std::min<long>(intoRound + 1, clock.length)), &clock, elapsed, intoRound};
    }

    DisplayList& list_;
    long now_;
};

}  // namespace

DisplayList::DisplayList(Instance& root, long now) { Collector(*this, now).add(root, {}); }

std::shared_ptr<Instance> DisplayList::instanceAt(Point p) const {
    const Sprite* sprite = spriteAt(p);
    return sprite ? sprite->owner->shared_from_this() : nullptr;
}

const DisplayList::Sprite* DisplayList::spriteAt(Point p) const {
    const auto showsThrough = [&](std::optional<size_t> index) {
        // The point has to lie inside every window of the chain, each tested in its own
        // coordinates.
        for (; index; index = windows[*index].outer)
            if (!windows[*index].outline->contains(windows[*index].transform.inverse() * p)) return false;
        return true;
    };
    if (!stageBox.contains(p)) return nullptr;
    for (const Sprite& sprite : sprites | std::views::reverse) {
        // Skipped rather than ending the search, so a sprite underneath can take the pointer.
        if (sprite.pointerThrough) continue;
        const Point local = sprite.transform.inverse() * p;
        const Node& node = *sprite.node;
        // A sprite without a drawing has a hit area, since the collector adds no others. The
        // bounds are tested first and spare the outline test when they miss.
        const bool hits = node.drawing ? node.drawing->paints(local)
                                       : node.hitBounds.contains(local) && node.hitArea->contains(local);
        if (hits && showsThrough(sprite.window)) return &sprite;
    }
    return nullptr;
}

Box DisplayList::reachOf(const Clip& clip) const {
    Box reach;
    for (const Sprite& sprite : sprites) {
        Clip holder(sprite.owner->shared_from_this());
        while (holder && holder != clip) holder = holder.parent();
        // The climb through the parents ended empty, so the sprite belongs neither to the clip nor
        // to anything inside it.
        if (!holder || sprite.pointerThrough) continue;
        const Node& node = *sprite.node;
        reach.add(sprite.transform * (node.drawing ? node.drawing->bounds() : node.hitArea->bounds()));
    }
    return reach.within(stageBox);
}

}  // namespace chinup
