// The unchanging definition of a clip, shared by all its instances.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/motion.h"

namespace chinup {

class FrameSet {
public:
    struct Span {
        int first, last;
    };

    static FrameSet all() { return FrameSet({{1, std::numeric_limits<int>::max()}}); }
    FrameSet() = default;
    explicit FrameSet(std::vector<Span> spans) : spans_(std::move(spans)) {}

    /// The first frame of the span that holds `frame`, if one does.
    std::optional<int> startOfSpanWith(int frame) const;
    bool contains(int frame) const { return startOfSpanWith(frame).has_value(); }
    FrameSet within(const FrameSet& other) const;
    std::optional<int> firstFrame() const {
        return spans_.empty() ? std::nullopt : std::optional(spans_.front().first);
    }

private:
    std::vector<Span> spans_;
};

/// Where each element of a drawing's markup begins, and a box that holds its paint: the renderer cuts
/// a large drawing into pieces along them.
using ElementBoxes = std::vector<std::pair<size_t, Box>>;

/// A still picture. The renderer brings the implementation.
class Drawing {
public:
    virtual ~Drawing() = default;
    /// No paint lies outside this box, though it may be larger than the paint.
    virtual Box bounds() const = 0;
    virtual bool paints(Point p) const = 0;
};

/// Time that runs by itself from the moment a node comes on show, whatever its clip does.
struct Clock {
    int length = 1;
    int headStart = 0;
    bool loops = false;
    size_t slot = 0;           ///< Remembers when it came on show.
    std::string follows = {};  ///< If not empty, the neighbouring clip whose frame it shows instead.
};

/// One element of a timeline's picture: how it is placed, and then what it holds.
struct Node {
    FrameSet on = FrameSet::all();
    Matrix transform;
    double opacity = 1;
    bool pointerThrough = false;
    std::optional<Clock> clock;
    std::unique_ptr<Motion> motion;
    std::optional<Outline> window;  ///< What lies outside is cut off.

    std::vector<Node> children;
    std::shared_ptr<const Drawing> drawing;
    std::optional<Outline> hitArea;
    Box hitBounds;               ///< Of the hit area, so that the pointer skips most of them at a glance.
    std::optional<size_t> slot;  ///< Of the clip or layer that stands here.
};

struct Timeline;

/// A place in a timeline for which each instance keeps state while it shows the frames `on`.
struct Slot {
    enum class Kind {
        Clip,
        Layer,  ///< More of this same timeline, from another document; held only while it shows.
        Clock,
    };
    Kind kind = Kind::Clip;
    FrameSet on;
    std::string name = {};
    std::string className = {};
    std::function<std::shared_ptr<const Timeline>()> load = {};
    /// A press area that answers on every frame it stands on, not only on the one that armed it.
    bool live = false;
};

struct Timeline {
    int frameCount = 1;
    std::map<std::string, int> labels;
    Node picture;
    std::vector<Slot> slots;  ///< In drawing order.

    // What the content does by itself on entering a frame, before any script.
    FrameSet stops;
    std::map<int, int> jumps;
    std::multimap<int, std::string> sounds;

    /// Whether a child of that name stands on any frame. May have to load every layer.
    bool everPlaces(const std::string& name) const;

private:
    mutable std::map<std::string, bool> placed_;
};

}  // namespace chinup
