// The words that scripts are written in. A script is a list of steps; any function or lambda that
// takes a `const Cue&` is a step too, for what the words do not cover.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "root/names.h"
#include "runtime/clip.h"

namespace chinup {

class Game;

using enum PointerEvent;

/// What a step runs with.
struct Cue {
    Game& game;
    Clip self;  ///< The clip whose frame it is; in a drop rule the target; in a watcher the root.

    Clip root() const;
};

class Step {
public:
    template <std::invocable<const Cue&> Function>
    requires(!std::same_as<Function, Step>) Step(Function function) : run_(std::move(function)) {}
    /// One after the other.
    Step(std::vector<Step> steps);

    void operator()(const Cue& cue) const { run_(cue); }

private:
    std::function<void(const Cue&)> run_;
};

/// Several steps as one.
Step steps(auto... each) { return Step(std::vector<Step>{Step(std::move(each))...}); }

// ---- Tests

struct Condition {
    std::function<bool(const Cue&)> holds;
};
Condition operator&&(Condition first, Condition second);

/// Root flags. One that was never written passes neither test.
Condition isTrue(Names flags);
Condition isFalse(Names flags);
inline Condition notBusy() { return isFalse("busy"); }

Step either(Condition condition, Step then, Step otherwise);
Step when(Condition condition, auto... then) {
    return either(std::move(condition), steps(std::move(then)...), steps());
}

// ---- Flags on the root

Step set(Names flags, bool value = true);
inline Step clear(Names flags) { return set(std::move(flags), false); }
/// Sets one flag of a family and clears the others.
Step setOnly(const std::string& flag, Names family);

// ---- Orders

/// A way to find a clip at the moment a step runs, and the orders that can be given to it.
struct Target {
    std::function<Clip(const Cue&)> find;

    Step play() const;
    Step stop() const;
    Step gotoAndPlay(Frame frame) const;
    Step gotoAndStop(Frame frame) const;
    Step nextFrame() const;
    Step prevFrame() const;
    Step letPointerThrough() const;
    Condition isOn(int frame) const;

    /// Flags of this clip rather than of the root: a gallery's or a lighter's own.
    Step set(Names flags, bool value = true) const;
    Step clear(Names flags) const { return set(std::move(flags), false); }
    Condition isTrue(Names flags) const;
    Condition isFalse(Names flags) const;

    Target parent() const;
    /// A descendant, by instance names joined with dots.
    Target operator[](const std::string& path) const;
};

Target self();
Target root();
inline Target parent() { return self().parent(); }
inline Target child(const std::string& path) { return self()[path]; }
inline Target sibling(const std::string& path) { return parent()[path]; }
/// A child of the root: `the("tv")`.
inline Target the(const std::string& path) { return root()[path]; }

// Orders to the script's own clip.
void play(const Cue& cue);
void stop(const Cue& cue);
inline Step gotoAndPlay(Frame frame) { return self().gotoAndPlay(std::move(frame)); }
inline Step gotoAndStop(Frame frame) { return self().gotoAndStop(std::move(frame)); }

// ---- Sound

Step sound(const std::string& asset, int times = 1);
void stopAllSounds(const Cue& cue);

// ---- The pointer

/// Gives a clip the hand cursor and a named listener. `action` runs with the cue of the script that armed it.
Step listen(Target face, PointerEvent event, const std::string& listener, Step action);

/// The common control: a child `face` that shows frame 1 at rest, 2 under the pointer and 3 pressed.
struct FaceButton {
    PointerEvent event;
    std::string listener;
    std::string face = "stagebutton";
    bool rollsOver = true;

    /// Stops the button and arms its face. `showPressed()` belongs among the steps where it is wanted.
    Step arm(auto... action) const { return armWith(steps(std::move(action)...)); }
    Step showPressed() const { return child(face).gotoAndStop(3); }

private:
    Step armWith(Step action) const;
};

}  // namespace chinup
