/*
 * Turns rules into scripts on the player. While rules are being added, `ClipClass` attaches a step
 * to frames of a class, and labels become frame numbers through `frameOf()`. Once the game runs,
 * scripts put handlers on the tick, noted by episode so that a menu can take a whole episode's
 * handlers off.
 */
#include "root/game.h"

#include <numeric>
#include <stdexcept>

#include "runtime/timeline.h"

namespace chinup {

ClipClass& ClipClass::add(const std::vector<Frame>& frames, const Step& script) {
    for (const Frame& frame : frames)
        game_.player().addScript(name_, frame, [&game = game_, script](const Clip& clip) {
            // The cue is built when the script runs, with the clip that reached the frame as
            // `self`.
            script({game, clip});
        });
    return *this;
}

// Both ends count: `span(3, 5)` is 3, 4, 5.
std::vector<int> span(int first, int last) {
    std::vector<int> frames(last - first + 1);
    std::iota(frames.begin(), frames.end(), first);
    return frames;
}

Game::Game(std::shared_ptr<const Timeline> rootTimeline, Services services)
    : rootTimeline_(std::move(rootTimeline)),
      services_(services),
      player_(rootTimeline_, "GameRoot", services.audio),
      progress_(services.records, player_.root()) {}

int Game::frameOf(const std::string& label) const {
    if (!rootTimeline_->labels.contains(label))
        throw std::runtime_error("the root has no label \"" + label + "\"");
    return rootTimeline_->labels.at(label);
}

void Game::addTickHandler(int episode, const std::string& name, const Step& step) {
    tickHandlers_[episode].insert(name);
    player_.addTickHandler(name, [this, step] { step({*this, root()}); });
}

void Game::removeTickHandlers(int episode) {
    // The names stay listed, so a handler that is added again later is still found here.
    for (const std::string& name : tickHandlers_[episode]) player_.removeTickHandler(name);
}

Step call(const std::string& function) {
    return [=](const Cue& cue) {
        if (!cue.game.progress().call(function))
            cue.game.player().reportMistake("there is no function " + function);
    };
}

}  // namespace chinup
