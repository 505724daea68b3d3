/*
 * Implements the words of the script language as small closures. Building a script does nothing to
 * a clip: a `Target` holds a function that finds its clip from the cue, and the steps and
 * conditions made from it call that function each time they run. One script can therefore serve
 * many clips of a class, and a path is followed afresh after children change. `listen()` is the
 * exception in time, since its action runs later, with a copy of the cue that armed it.
 */
#include "root/steps.h"

#include <algorithm>

#include "root/game.h"

namespace chinup {
namespace {

Condition flagsEqual(const Target& holder, Names flags, bool value) {
    return {[find = holder.find, flags = std::move(flags), value](const Cue& cue) {
        const Clip clip = find(cue);
        // An empty list of flags passes, whichever value is asked for.
        return std::ranges::all_of(flags, [&](const std::string& flag) { return clip.flag(flag) == value; });
    }};
}

// The arguments are copied into the step, as it runs long after this call returns.
template <class Order, class... Arguments>
Step order(const Target& target, Order order, Arguments... arguments) {
    return [=](const Cue& cue) { std::invoke(order, target.find(cue), arguments...); };
}

}  // namespace

Clip Cue::root() const { return game.root(); }

// The list sits behind a shared pointer, so copying a step does not copy the steps inside it. An
// empty list makes a step that does nothing, which `when()` uses for its other branch.
Step::Step(std::vector<Step> steps)
    : run_([steps = std::make_shared<std::vector<Step>>(std::move(steps))](const Cue& cue) {
          for (const Step& step : *steps) step(cue);
      }) {}

Condition operator&&(Condition first, Condition second) {
    // The second condition is not tested if the first fails.
    return {[=](const Cue& cue) { return first.holds(cue) && second.holds(cue); }};
}

Condition isTrue(Names flags) { return root().isTrue(std::move(flags)); }
Condition isFalse(Names flags) { return root().isFalse(std::move(flags)); }

Step either(Condition condition, Step then, Step otherwise) {
    // The condition is tested once, before either branch runs, so a step that changes it does not
    // bring in the other branch.
    return [=](const Cue& cue) { (condition.holds(cue) ? then : otherwise)(cue); };
}

Step set(Names flags, bool value) { return root().set(std::move(flags), value); }

// Clearing comes first because the family may include the flag itself: `setOnly("b", {"a", "b"})`
// lowers both and then raises `b`.
Step setOnly(const std::string& flag, Names family) { return steps(clear(std::move(family)), set(flag)); }

Step Target::play() const { return order(*this, &Clip::play); }
Step Target::stop() const { return order(*this, &Clip::stop); }
Step Target::gotoAndPlay(Frame frame) const { return order(*this, &Clip::gotoAndPlay, std::move(frame)); }
Step Target::gotoAndStop(Frame frame) const { return order(*this, &Clip::gotoAndStop, std::move(frame)); }
Step Target::nextFrame() const { return order(*this, &Clip::nextFrame); }
Step Target::prevFrame() const { return order(*this, &Clip::prevFrame); }
Step Target::letPointerThrough() const { return order(*this, &Clip::letPointerThrough); }

Condition Target::isOn(int frame) const {
    // An empty handle is on frame 0, so a missing clip matches no real frame number.
    return {[find = find, frame](const Cue& cue) { return find(cue).currentFrame() == frame; }};
}

Step Target::set(Names flags, bool value) const {
    return [find = find, flags = std::move(flags), value](const Cue& cue) {
        const Clip clip = find(cue);
        for (const std::string& flag : flags) clip.setFlag(flag, value);
    };
}

Condition Target::isTrue(Names flags) const { return flagsEqual(*this, std::move(flags), true); }
Condition Target::isFalse(Names flags) const { return flagsEqual(*this, std::move(flags), false); }

Target Target::parent() const {
    return {[find = find](const Cue& cue) { return find(cue).parent(); }};
}

Target Target::operator[](const std::string& path) const {
    // Wraps the finder it starts from, so a chain such as `parent()[path]` is resolved from the
    // cue outwards on each run.
    return {[find = find, path](const Cue& cue) { return find(cue)[path]; }};
}

Target self() { return {&Cue::self}; }
Target root() { return {&Cue::root}; }

void play(const Cue& cue) { cue.self.play(); }
void stop(const Cue& cue) { cue.self.stop(); }

Step sound(const std::string& asset, int times) {
    return [=](const Cue& cue) { cue.game.services().audio.play(asset, times); };
}

void stopAllSounds(const Cue& cue) { cue.game.services().audio.stopAll(); }

namespace {

/// A press area that a clip arms while it waits on one frame belongs to that frame. Should it still
/// stand when the clip rests on another, its "play on" wraps the clip: doors shut again, items come
/// twice. Tests hear of it as a mistake, unless the content marks the area live. (While the clip plays,
/// a press only plays it on.)
void checkStillWaiting(const Cue& cue, const Clip& face, int armedOn) {
    const int now = cue.self.currentFrame();
    if (now == armedOn || cue.self.playing() || face.isLive()) return;
    // This reports and nothing more; the caller runs the action all the same. An area armed on
    // frame 5 and pressed while the clip rests on frame 9 is reported, but not if the clip is
    // playing at that moment.
    cue.game.player().reportMistake("clip \"" + cue.self.className() + "\": the press area \"" + face.name() +
                                    "\" armed while it waited on frame " + std::to_string(armedOn) +
                                    " was used on frame " + std::to_string(now));
}

}  // namespace

Step listen(Target face, PointerEvent event, const std::string& listener, Step action) {
    return [=](const Cue& cue) {
        const Clip clip = face.find(cue);
        clip.showHandCursor();
        // The root's frames are screens, which keep their listeners; only a clip that waits is held to it.
        const bool waiting = cue.self != cue.root() && !cue.self.playing();
        // Both values are taken at arming time. A script therefore has to stop its clip before it
        // calls `listen()`, or the clip counts as playing and the check is left out.
        const int armedOn = cue.self.currentFrame();
        // If the clip already has this listener for this event, the new one is dropped and the
        // first keeps its own cue and `armedOn`.
        clip.listen(event, listener, [action, cue, waiting, armedOn, clip] {
            if (waiting) checkStillWaiting(cue, clip, armedOn);
            action(cue);
        });
    };
}

Step FaceButton::armWith(Step action) const {
    const Target target = child(face);
    const Step hover = steps(listen(target, RollOver, "manageMouseOver", target.gotoAndStop(2)),
                             listen(target, RollOut, "manageMouseOut", target.gotoAndStop(1)));
    // `stop` leads so that the button counts as waiting when its face is armed.
    return steps(stop, rollsOver ? hover : steps(), listen(target, event, listener, std::move(action)));
}

}  // namespace chinup
