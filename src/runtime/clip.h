#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/geometry.h"

namespace chinup {

class Instance;

/// A frame, by number or by label.
using Frame = std::variant<int, std::string>;

/// Unset until it is written, and then equal to neither true nor false.
using Flag = std::optional<bool>;

enum class PointerEvent { Press, Release, Click, RollOver, RollOut };

/// A handle on a living timeline; docs/timeline.md has the rules it keeps.
///
/// A handle may be empty (a child that is not shown), or outlive its clip's removal. Either way
/// orders do nothing, so scripts need no checks along a path.
class Clip {
public:
    Clip() = default;
    explicit Clip(std::shared_ptr<Instance> instance) : instance_(std::move(instance)) {}

    /// Whether the clip is on the display.
    explicit operator bool() const;
    bool operator==(const Clip&) const = default;

    void play() const;
    void stop() const;
    void gotoAndPlay(const Frame& frame) const;
    void gotoAndStop(const Frame& frame) const;
    void nextFrame() const;
    void prevFrame() const;

    /// 0 if the handle is empty.
    int currentFrame() const;
    bool playing() const;
    std::string name() const;
    std::string className() const;
    /// Marked by the content as a press area that answers over a span of frames: a dial, a lever.
    bool isLive() const;

    /// The child of that instance name, or with dots a descendant: `"cannon.knot"`.
    Clip operator[](const std::string& path) const;
    /// In drawing order.
    std::vector<Clip> children() const;
    Clip parent() const;

    Flag flag(const std::string& name) const;
    void setFlag(const std::string& name, bool value) const;

    void setVisible(bool visible) const;
    /// Moves the clip away from where its timeline places it.
    void setPosition(Point position) const;
    void letPointerThrough() const;
    void showHandCursor() const;

    /// A second listener of the same name for the same event is not added.
    void listen(PointerEvent event, const std::string& name, std::function<void()> listener) const;
    std::vector<std::string> listenerNames() const;

private:
    /// The instance, ready to take an order; null if it is gone.
    Instance* awake() const;

    std::shared_ptr<Instance> instance_;
};

}  // namespace chinup
