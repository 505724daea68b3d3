// The state behind a Clip handle. Only the runtime includes this.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/timeline.h"

namespace chinup {

using Script = std::function<void(const Clip&)>;
class Audio;

/// The frame scripts of one class, in the order added. A script may name its frame by a label, which
/// each timeline of the class resolves for itself.
struct ClassScripts {
    struct Resolved {
        std::weak_ptr<const Timeline> timeline;
        std::multimap<int, size_t> byFrame;  ///< Indices into `added`.
    };

    std::vector<std::pair<Frame, Script>> added;
    std::map<const Timeline*, Resolved> resolved = {};
};

/// What all the clips of one display share.
struct Theatre {
    Audio& audio;
    std::map<std::string, ClassScripts> scripts = {};  ///< By class.
    std::function<void(const std::string&)> onMistake = {};
    long now = 0;
    Instance* scripting = nullptr;  ///< The clip whose script is innermost on the stack.
};

struct Listener {
    PointerEvent event;
    std::string name;
    std::function<void()> call;
};

/// One instance's state for the slots of one timeline.
struct Layer {
    struct Occupant {
        std::optional<long> since;  ///< The tick on which the slot came on show; unset while it is off.
        std::shared_ptr<Instance> clip;
        std::unique_ptr<Layer> layer;
    };

    explicit Layer(std::shared_ptr<const Timeline> definition)
        : timeline(std::move(definition)), occupants(timeline->slots.size()) {}

    std::shared_ptr<const Timeline> timeline;
    std::vector<Occupant> occupants;
};

class Instance : public std::enable_shared_from_this<Instance> {
public:
    /// A playing clip on frame 1 with its children built, and all their scripts waiting.
    static std::shared_ptr<Instance> create(Theatre& theatre, const Slot& slot,
                                            std::weak_ptr<Instance> parent);
    Instance(Theatre& theatre, const Slot& slot, std::weak_ptr<Instance> parent);

    int frame() const { return frame_; }
    bool removed() const { return removed_; }
    const Layer& layer() const { return layer_; }
    std::vector<std::shared_ptr<Instance>> children() const;
    std::shared_ptr<Instance> child(const std::string& childName) const;

    void jump(const Frame& target, bool thenPlay);
    void step(int direction);
    /// Runs the waiting first scripts of this clip and those around it, outermost first.
    void wake();

    /// The first phase of a tick, for this clip and all inside it.
    void advance();
    /// The third phase of a tick, for this clip and all inside it.
    void runWaitingScripts();

    void dispatch(PointerEvent event);
    void remove();

    const std::string name;
    const std::string className;
    const bool live;
    const std::weak_ptr<Instance> parent;
    bool playing = true;
    bool visible = true;
    bool pointerThrough = false;
    bool handCursor = false;
    Point position;
    std::map<std::string, bool> flags;
    std::vector<Listener> listeners;

private:
    void enter(int frame);
    void populate(Layer& layer);
    void runScript();
    const std::multimap<int, size_t>& scriptsByFrame(ClassScripts& scripts) const;
    void runContentActions(int frame);
    void startNewChildren();
    void reportMistake(const std::string& what) const;

    Theatre& theatre_;
    Layer layer_;
    int frame_ = 1;
    bool scriptWaiting_ = true;
    bool new_ = true;     ///< Until the frame change that built it has been carried through.
    bool woken_ = false;  ///< Its first script has begun.
    bool removed_ = false;
};

}  // namespace chinup
