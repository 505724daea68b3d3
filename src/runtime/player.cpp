/*
 * Runs the show: it owns the theatre and the outermost clip, drives the ticks and turns pointer
 * movements into events on clips. A tick moves all clips, then calls the tick handlers, then runs
 * the waiting scripts, and last looks again at what lies under a pointer that may not have moved.
 * Pointer events go to `hovered_`, a chain from the innermost clip out to the root, which
 * updateHover() renews before and after each press and release. A second, empty clip, `display_`,
 * takes the listeners for the whole stage.
 */
#include "runtime/player.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "runtime/display_list.h"
#include "runtime/instance.h"

namespace chinup {
namespace {

template <class Range, class Value>
bool holds(const Range& range, const Value& value) {
    return std::ranges::find(range, value) != range.end();
}

std::shared_ptr<Instance> createOutermost(Theatre& theatre, std::shared_ptr<const Timeline> timeline,
                                          const std::string& className) {
    Slot slot;
    slot.className = className;
    // The reference to a local is enough, since the instance calls `load` in its constructor and
    // does not keep the slot.
    slot.load = [&] { return timeline; };
    return Instance::create(theatre, slot, {});
}

}  // namespace

Player::Player(std::shared_ptr<const Timeline> rootTimeline, const std::string& rootClass, Audio& audio)
    : theatre_(new Theatre{audio}),
      root_(createOutermost(*theatre_, std::move(rootTimeline), rootClass)),
      display_(createOutermost(*theatre_, std::make_shared<Timeline>(), "")) {}

Player::~Player() {
    root_->remove();
    display_->remove();
}

void Player::addScript(const std::string& className, const Frame& frame, Script script) {
    theatre_->scripts[className].added.emplace_back(frame, std::move(script));
}

std::vector<ScriptedClass> Player::scriptedClasses() const {
    std::vector<ScriptedClass> classes;
    for (const auto& [className, scripts] : theatre_->scripts) {
        ScriptedClass& scripted = classes.emplace_back(ScriptedClass{className});
        for (const auto& [frame, script] : scripts.added) {
            if (const int* number = std::get_if<int>(&frame))
                scripted.lastFrame = std::max(scripted.lastFrame, *number);
            else
                scripted.labels.insert(std::get<std::string>(frame));
        }
    }
    return classes;
}

void Player::onMistake(std::function<void(const std::string&)> report) {
    theatre_->onMistake = std::move(report);
}

void Player::reportMistake(const std::string& what) const {
    if (theatre_->onMistake) theatre_->onMistake(what);
}

void Player::start() { root_->runWaitingScripts(); }

void Player::tick() {
    ++theatre_->now;
    root_->advance();
    // The copy lets handlers add and remove handlers meanwhile. One that an earlier handler
    // removed is not called, and one just added waits for the next tick.
    for (const auto& handler : std::vector(tickHandlers_))
        if (holds(tickHandlers_, handler)) handler->call();
    root_->runWaitingScripts();
    updateHover();
}

DisplayList Player::displayList() const { return {*root_, theatre_->now}; }

std::vector<Foreseen> Player::foresee(const std::function<bool()>& mayRead) {
    // What was read ahead is kept only while the outermost clip stays on the same frame.
    if (std::exchange(foreseenScreen_, root_->frame()) != root_->frame()) foresight_.forget();
    return foresight_.look(*root_, mayRead);
}

void Player::addTickHandler(const std::string& name, std::function<void()> handler) {
    // A name already in use keeps its first handler, and the new one is dropped.
    if (!holds(tickHandlerNames(), name))
        tickHandlers_.push_back(std::make_shared<TickHandler>(name, std::move(handler)));
}

void Player::removeTickHandler(const std::string& name) {
    std::erase_if(tickHandlers_, [&](const auto& handler) { return handler->name == name; });
}

std::vector<std::string> Player::tickHandlerNames() const {
    std::vector<std::string> names;
    for (const auto& handler : tickHandlers_) names.push_back(handler->name);
    return names;
}

void Player::movePointer(Point position) {
    pointer_ = position;
    pointerPresent_ = true;
    updateHover();
}

void Player::pressPointer() {
    updateHover();  // Rolling over may itself have changed what lies here.
    // The whole chain is remembered, for releasePointer() to compare with what is hovered then.
    pressed_ = hovered_;
    bubble(PointerEvent::Press, hovered_);
    updateHover();
}

void Player::releasePointer() {
    updateHover();
    Chain clicked = std::exchange(pressed_, {});
    // A click needs both press and release on the same clip. Pressed on a button in a panel and
    // released beside it on the panel, only the panel and the clips around it are clicked.
    std::erase_if(clicked, [&](const auto& clip) { return !holds(hovered_, clip); });
    bubble(PointerEvent::Release, hovered_);
    // With no clip in common not even the stage's own listeners get a click, though they do get
    // the release.
    if (!clicked.empty()) bubble(PointerEvent::Click, clicked);
    updateHover();
}

void Player::pointerLeft() {
    pointerPresent_ = false;
    updateHover();
}

bool Player::handCursor() const {
    return std::ranges::any_of(hovered_, [](const auto& clip) { return clip->handCursor; });
}

void Player::listen(PointerEvent event, const std::string& name, std::function<void()> listener) {
    Clip(display_).listen(event, name, std::move(listener));
}

void Player::updateHover() {
    Chain under;
    if (pointerPresent_)
        for (auto clip = displayList().instanceAt(pointer_); clip; clip = clip->parent.lock())
            under.push_back(clip);

    // Stored before any listener is called, so that code run by one finds the new chain in place.
    const Chain before = std::exchange(hovered_, under);
    for (const auto& clip : before)
        if (!holds(under, clip)) clip->dispatch(PointerEvent::RollOut);
    // Entering goes from the outermost clip inwards, the reverse of leaving.
    for (const auto& clip : under | std::views::reverse)
        if (!holds(before, clip)) clip->dispatch(PointerEvent::RollOver);
}

// The chain is taken by value: the stage's clip is added to it, and a listener may cause
// `hovered_` to change during the loop.
void Player::bubble(PointerEvent event, Chain chain) {
    chain.push_back(display_);
    for (const auto& clip : chain) clip->dispatch(event);
}

}  // namespace chinup
