#pragma once

#include <optional>
#include <string>
#include <vector>

#include "root/drag.h"
#include "root/game.h"

namespace chinup {

Step removeWatcher(const std::string& name);

/// The script of a stage's set-up frame. It begins by freeing the input and holding the root; each
/// call adds to it, in order, so name the watchers before the handler.
class StageSetup {
public:
    StageSetup(Game& game, int episode, int frame);
    /// A stage's own set-up frame, which also makes it the stage in play.
    StageSetup(Game& game, StageId stage);

    StageSetup& clears(Names flags) { return does(clear(std::move(flags))); }
    StageSetup& sets(Names flags) { return does(set(std::move(flags))); }
    StageSetup& does(auto... more) {
        game_.rootFrames().frame(frame_, std::move(more)...);
        return *this;
    }

    /// Runs the steps on every tick on which the condition holds; one of them must make it fail.
    StageSetup& watcher(const std::string& name, Condition condition, auto... then) {
        return onEveryTick(name, when(std::move(condition), std::move(then)...));
    }
    /// Waits until the condition holds, runs the steps and takes itself off the tick, so that a puzzle
    /// put right a second time does not win or save twice.
    StageSetup& watchOnce(const std::string& name, Condition condition, auto... then) {
        return watcher(name, std::move(condition), std::move(then)..., removeWatcher(name));
    }
    /// Arms every item and target that the rules name, and settles their drops.
    StageSetup& handler(const std::string& name, std::vector<DropRule> rules);
    /// The same, under the stage's own handler name.
    StageSetup& handler(std::vector<DropRule> rules);

    /// A further root frame of the stage, such as a close-up. It only holds the root; the calls
    /// that follow add to its script instead.
    StageSetup subFrame(const Frame& frame) const;

    Game& game() const { return game_; }

private:
    StageSetup(const StageSetup& stage, int frame);
    StageSetup& onEveryTick(const std::string& name, const Step& step);

    Game& game_;
    int episode_;
    int frame_;
    std::optional<StageId> stage_;
};

/// Makes a stage playable from its menu.
StageSetup stage(Game& game, int episode, int number);

/// Calls the save function of the stage in play.
void saveStage(const Cue& cue);

}  // namespace chinup
