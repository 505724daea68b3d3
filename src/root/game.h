#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "root/episodes.h"
#include "root/progress.h"
#include "root/steps.h"
#include "runtime/player.h"
#include "runtime/services.h"

namespace chinup {

/// Adds frame scripts to one clip class.
class ClipClass {
public:
    ClipClass(Game& game, std::string name) : game_(game), name_(std::move(name)) {}

    /// A frame by number, or by the label that the content gives it.
    ClipClass& frame(const Frame& frame, auto... script) { return add({frame}, steps(std::move(script)...)); }
    /// The same script on each frame listed.
    ClipClass& frames(const std::vector<int>& frames, auto... script) {
        return add({frames.begin(), frames.end()}, steps(std::move(script)...));
    }

private:
    ClipClass& add(const std::vector<Frame>& frames, const Step& script);

    Game& game_;
    std::string name_;
};

/// For ClipClass::frames(): every frame from the first to the last.
std::vector<int> span(int first, int last);

/// One run of the game: the root clip, of class `GameRoot`, with all that its scripts share.
class Game {
public:
    Game(std::shared_ptr<const Timeline> rootTimeline, Services services);

    // ---- While the rules are being added

    ClipClass clip(const std::string& className) { return {*this, className}; }
    ClipClass rootFrames() { return clip("GameRoot"); }
    /// The number of a labelled root frame.
    int frameOf(const std::string& label) const;
    void noteStage(StageId stage) { stages_.insert(stage); }

    // ---- From then on

    void start() { player_.start(); }
    Player& player() { return player_; }
    Clip root() const { return player_.root(); }
    const Services& services() const { return services_; }
    Progress& progress() { return progress_; }
    bool hasStage(StageId stage) const { return stages_.contains(stage); }
    /// The stage whose set-up frame the root entered last; its save function is the one a win calls.
    std::optional<StageId> stageInPlay;

    /// Puts a handler on the tick until a menu takes it off. The intro is episode 0.
    void addTickHandler(int episode, const std::string& name, const Step& step);
    void removeTickHandlers(int episode);

    /// The instance name of the drop target under the last release, until the next tick.
    std::optional<std::string> objectReleased;

private:
    std::shared_ptr<const Timeline> rootTimeline_;
    Services services_;
    Player player_;
    Progress progress_;
    std::set<StageId> stages_;
    std::map<int, std::set<std::string>> tickHandlers_;
};

/// Calls a save or reset function by name; see Progress.
Step call(const std::string& function);

}  // namespace chinup
