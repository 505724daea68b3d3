// The five episodes, and how everything about a stage is named.
#pragma once

#include <compare>
#include <string>
#include <vector>

namespace chinup {

inline constexpr int episodeCount = 5;

struct StageId {
    int episode;
    int stage;
    auto operator<=>(const StageId&) const = default;

    bool isLast() const;
    /// The root's label for its set-up frame: "stage07", "t2stage07".
    std::string label() const;
    /// Its button in the episode menu's `menug`: `button07`.
    std::string button() const;
    /// "twk02stage07".
    std::string record() const;
    /// The record's one field, and the root flag that mirrors it: "twk02stage07done".
    std::string done() const;
    /// `so7`, `twk02so7`.
    std::string recordHandle() const;
    /// `save7`, `twk02save7`.
    std::string saveFunction() const;
    /// The per-tick handler that settles its drops, `TWKGameCodeBig05`; empty if it has none. The
    /// numbers follow the order in which the handlers were made, not the stages.
    std::string handlerName() const;
};

/// In stage order.
std::vector<StageId> stagesOf(int episode);
StageId lastStageOf(int episode);
/// `destroysaves`, `destroysaves2`.
std::string resetFunction(int episode);
/// The root's label for its menu: "levelpack02".
std::string menuLabel(int episode);

}  // namespace chinup
