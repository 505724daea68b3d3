/*
 * Keeps the tree of clips on show and moves it from frame to frame. Any change of frame goes
 * through enter(), which marks the new frame's script as waiting and then brings the slots into
 * line with that frame; the script itself runs later, in runScript(). On a tick, advance() first
 * moves the whole tree and runWaitingScripts() then runs what waits, while a jump from elsewhere
 * does both at once. The theatre's `scripting` tells a jump whether it was issued by the clip's
 * own script, in which case the loop in runScript() carries it through.
 */
#include "runtime/instance.h"

#include <algorithm>
#include <utility>

#include "runtime/services.h"

namespace chinup {
namespace {

/// Scripts that keep sending their own clip on are cut off here rather than hang the game.
constexpr int longestChainOfJumps = 1000;

// Clips in nested layers count as children of the clip that holds the layers, but the children of
// those clips are not gathered.
void collectClips(const Layer& layer, std::vector<std::shared_ptr<Instance>>& clips) {
    for (const Layer::Occupant& occupant : layer.occupants) {
        if (occupant.clip) clips.push_back(occupant.clip);
        if (occupant.layer) collectClips(*occupant.layer, clips);
    }
}

void vacate(Layer::Occupant& occupant) {
    if (occupant.clip) occupant.clip->remove();
    if (occupant.layer) std::ranges::for_each(occupant.layer->occupants, vacate);
    // This unsets `since` as well, so the slot is built afresh when it next comes on.
    occupant = {};
}

}  // namespace

std::shared_ptr<Instance> Instance::create(Theatre& theatre, const Slot& slot,
                                           std::weak_ptr<Instance> parent) {
    auto instance = std::make_shared<Instance>(theatre, slot, std::move(parent));
    // This cannot be done in the constructor: populate() hands weak_from_this() to the children,
    // which works only once a shared pointer owns the instance.
    instance->enter(1);
    return instance;
}

Instance::Instance(Theatre& theatre, const Slot& slot, std::weak_ptr<Instance> holder)
    : name(slot.name),
      className(slot.className),
      live(slot.live),
      parent(std::move(holder)),
      theatre_(theatre),
      layer_(slot.load()) {}

std::vector<std::shared_ptr<Instance>> Instance::children() const {
    std::vector<std::shared_ptr<Instance>> clips;
    collectClips(layer_, clips);
    return clips;
}

std::shared_ptr<Instance> Instance::child(const std::string& childName) const {
    for (auto& clip : children())
        if (clip->name == childName) return clip;
    // A child that is merely off show at this frame is no mistake, only a name that the timeline
    // never places.
    if (theatre_.onMistake && !layer_.timeline->everPlaces(childName))
        reportMistake("has no child \"" + childName + "\" on any frame");
    return nullptr;
}

void Instance::jump(const Frame& target, bool thenPlay) {
    const Timeline& timeline = *layer_.timeline;
    int frame = 0;
    if (const auto* label = std::get_if<std::string>(&target)) {
        if (!timeline.labels.contains(*label)) return reportMistake("has no label \"" + *label + "\"");
        frame = timeline.labels.at(*label);
    } else {
        frame = std::get<int>(target);
        if (frame < 1 || frame > timeline.frameCount)
            return reportMistake("has no frame " + std::to_string(frame));
    }

    // Set before the frames are compared, so a jump to the current frame still starts or stops the
    // clip, though it neither rebuilds anything nor runs the script again. A target that does not
    // exist has returned above and leaves both as they were.
    playing = thenPlay;
    if (frame == frame_) return;
    enter(frame);
    if (theatre_.scripting == this) return;  // runScript() picks it up when the issuing script ends.
    runScript();
    startNewChildren();
}

void Instance::step(int direction) {
    jump(std::clamp(frame_ + direction, 1, layer_.timeline->frameCount), false);
}

void Instance::wake() {
    if (const auto holder = parent.lock()) holder->wake();
    // Only the first script is brought forward; one that waits on a later frame keeps its turn. As
    // runScript() sets `woken_` before it calls anything, a wake() from inside that script does
    // not start it again.
    if (!woken_) runScript();
}

void Instance::advance() {
    // Taken before the frame changes, so that children built by this step stay on their frame 1
    // until the next tick.
    const auto earlierChildren = children();
    const int frameCount = layer_.timeline->frameCount;
    // The last frame wraps to the first: with 5 frames, 5 % 5 + 1 is 1.
    if (playing && frameCount > 1) enter(frame_ % frameCount + 1);
    for (const auto& clip : earlierChildren)
        if (!clip->removed_) clip->advance();
}

void Instance::runWaitingScripts() {
    runScript();
    new_ = false;
    // The children are listed only now, as the script above may have jumped and put others in
    // place.
    for (const auto& clip : children()) clip->runWaitingScripts();
}

void Instance::dispatch(PointerEvent event) {
    // The loop runs over a copy because a listener may add listeners or remove the clip, which
    // clears the list. After a removal the rest are not called.
    for (const Listener& listener : std::vector(listeners))
        if (listener.event == event && !removed_) listener.call();
}

void Instance::remove() {
    removed_ = true;
    scriptWaiting_ = false;
    listeners.clear();  // They hold handles on the clips around them.
    std::ranges::for_each(layer_.occupants, vacate);
}

void Instance::enter(int frame) {
    frame_ = frame;
    scriptWaiting_ = true;
    populate(layer_);
}

void Instance::populate(Layer& layer) {
    const std::vector<Slot>& slots = layer.timeline->slots;
    for (size_t i = 0; i < slots.size(); ++i) {
        Layer::Occupant& occupant = layer.occupants[i];
        if (!slots[i].on.contains(frame_)) continue;
        // A slot that was already on keeps its occupant, and with it the clip's frame and flags.
        if (!occupant.since) {
            occupant.since = theatre_.now;
            if (slots[i].kind == Slot::Kind::Clip)
                occupant.clip = create(theatre_, slots[i], weak_from_this());
            if (slots[i].kind == Slot::Kind::Layer) occupant.layer = std::make_unique<Layer>(slots[i].load());
        }
        // Layers have no frame of their own: their slots follow this clip's frame.
        if (occupant.layer) populate(*occupant.layer);
    }
    // The old go last, so that what they share with the new (the monkey, say) stays loaded.
    for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i].on.contains(frame_)) vacate(layer.occupants[i]);
}

void Instance::runScript() {
    if (!scriptWaiting_) return;
    woken_ = true;
    const Clip self(shared_from_this());
    Instance* const outer = std::exchange(theatre_.scripting, this);
    // The flag is cleared before the scripts run, so a jump made by one of them sets it again
    // through enter() and brings another pass.
    for (int chain = 0; std::exchange(scriptWaiting_, false); ++chain) {
        if (chain == longestChainOfJumps) {
            reportMistake("jumps in a circle");
            break;
        }
        // Held fast because a jump below changes `frame_` at once. If the content of frame 10
        // jumps to 3, the class scripts of 10 still run, and those of 3 follow in the next pass.
        const int frame = frame_;
        runContentActions(frame);
        if (const auto scripts = theatre_.scripts.find(className); scripts != theatre_.scripts.end()) {
            ClassScripts& ours = scripts->second;
            // A script that removes its own clip ends the frame's scripts.
            for (auto [script, end] = scriptsByFrame(ours).equal_range(frame); script != end && !removed_;
                 ++script)
                ours.added[script->second].second(self);
        }
    }
    theatre_.scripting = outer;
}

const std::multimap<int, size_t>& Instance::scriptsByFrame(ClassScripts& scripts) const {
    const auto& timeline = layer_.timeline;
    // Kept by address, which a later timeline may reuse; the weak pointer tells whether the entry
    // still belongs to this one.
    ClassScripts::Resolved& resolved = scripts.resolved[timeline.get()];
    if (resolved.timeline.lock() == timeline) return resolved.byFrame;
    // First seen, or another timeline now lives where a dropped one did.
    resolved = {timeline, {}};
    for (size_t i = 0; i < scripts.added.size(); ++i) {
        const Frame& frame = scripts.added[i].first;
        if (const int* number = std::get_if<int>(&frame)) {
            resolved.byFrame.emplace(*number, i);
        } else if (const auto label = timeline->labels.find(std::get<std::string>(frame));
                   label != timeline->labels.end()) {
            resolved.byFrame.emplace(label->second, i);
        } else {
            reportMistake("has no label \"" + std::get<std::string>(frame) + "\" for a script");
        }
    }
    return resolved.byFrame;
}

void Instance::runContentActions(int frame) {
    const Timeline& timeline = *layer_.timeline;
    for (auto [sound, end] = timeline.sounds.equal_range(frame); sound != end; ++sound)
        theatre_.audio.play(sound->second, 1);
    if (timeline.stops.contains(frame)) playing = false;
    // Comes after the stop and sets the clip playing, so on a frame with both the jump wins.
    if (timeline.jumps.contains(frame)) jump(timeline.jumps.at(frame), true);
}

void Instance::startNewChildren() {
    for (const auto& clip : children()) {
        // Children that were there before the jump are passed over together with all that is
        // inside them.
        if (!clip->new_) continue;
        clip->runScript();
        clip->new_ = false;
        clip->startNewChildren();
    }
}

void Instance::reportMistake(const std::string& what) const {
    if (theatre_.onMistake)
        theatre_.onMistake("clip \"" + (className.empty() ? name : className) + "\" " + what);
}

}  // namespace chinup
