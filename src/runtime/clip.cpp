/*
 * Forwards script orders to a shared `Instance` and makes them harmless when there is none. Orders
 * that move or change a clip pass through `awake()`, which lets a new clip wake before the order
 * takes effect. Plain reads such as `currentFrame()` and `flag()` do not wake it, and they still
 * answer from a clip that has been removed.
 */
#include "runtime/clip.h"

#include <algorithm>

#include "runtime/instance.h"

namespace chinup {

Clip::operator bool() const { return instance_ && !instance_->removed(); }

Instance* Clip::awake() const {
    if (*this) instance_->wake();
    // Tests a second time because the clip may have gone from the display while it woke.
    return *this ? instance_.get() : nullptr;
}

void Clip::play() const {
    if (Instance* clip = awake()) clip->playing = true;
}

void Clip::stop() const {
    if (Instance* clip = awake()) clip->playing = false;
}

void Clip::gotoAndPlay(const Frame& frame) const {
    if (Instance* clip = awake()) clip->jump(frame, true);
}

void Clip::gotoAndStop(const Frame& frame) const {
    if (Instance* clip = awake()) clip->jump(frame, false);
}

void Clip::nextFrame() const {
    if (Instance* clip = awake()) clip->step(+1);
}

void Clip::prevFrame() const {
    if (Instance* clip = awake()) clip->step(-1);
}

int Clip::currentFrame() const { return instance_ ? instance_->frame() : 0; }
// A removed clip never counts as playing, whatever its instance still says.
bool Clip::playing() const { return *this && instance_->playing; }
std::string Clip::name() const { return instance_ ? instance_->name : ""; }
std::string Clip::className() const { return instance_ ? instance_->className : ""; }
bool Clip::isLive() const { return instance_ && instance_->live; }

Clip Clip::operator[](const std::string& path) const {
    // Waking first matters: a new clip's first script may move it to a frame with other children.
    Instance* clip = awake();
    if (!clip) return {};
    const size_t dot = path.find('.');
    // `"cannon.knot"` splits at the dot: `cannon` is found here and `knot` is looked up in it. If
    // `cannon` is not shown, its handle is empty and so is the result.
    const Clip child(clip->child(path.substr(0, dot)));
    return dot == std::string::npos ? child : child[path.substr(dot + 1)];
}

std::vector<Clip> Clip::children() const {
    std::vector<Clip> handles;
    if (*this)
        for (auto& child : instance_->children()) handles.emplace_back(std::move(child));
    return handles;
}

// The link upwards is weak, so the result is empty once the parent is destroyed.
Clip Clip::parent() const { return instance_ ? Clip(instance_->parent.lock()) : Clip(); }

Flag Clip::flag(const std::string& name) const {
    if (!instance_) return std::nullopt;
    const auto found = instance_->flags.find(name);
    // An empty result can mean a flag never written or, above, an empty handle.
    return found == instance_->flags.end() ? Flag() : Flag(found->second);
}

void Clip::setFlag(const std::string& name, bool value) const {
    // Waking first keeps the clip's first script from overwriting the value set here. The result
    // is ignored on purpose: a removed clip can still take a flag.
    awake();
    if (instance_) instance_->flags[name] = value;
}

void Clip::setVisible(bool visible) const {
    if (Instance* clip = awake()) clip->visible = visible;
}

void Clip::setPosition(Point position) const {
    if (Instance* clip = awake()) clip->position = position;
}

void Clip::letPointerThrough() const {
    if (instance_) instance_->pointerThrough = true;
}

void Clip::showHandCursor() const {
    if (instance_) instance_->handCursor = true;
}

void Clip::listen(PointerEvent event, const std::string& name, std::function<void()> listener) const {
    if (!*this) return;
    // Event and name together identify a listener, so one name may serve several events. On a
    // match the old function stays, along with whatever it captured.
    const auto same = [&](const Listener& other) { return other.event == event && other.name == name; };
    if (std::ranges::none_of(instance_->listeners, same))
        instance_->listeners.push_back({event, name, std::move(listener)});
}

std::vector<std::string> Clip::listenerNames() const {
    std::vector<std::string> names;
    if (instance_)
        for (const Listener& listener : instance_->listeners) names.push_back(listener.name);
    return names;
}

}  // namespace chinup
