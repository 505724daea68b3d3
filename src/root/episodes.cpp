#include "root/episodes.h"

#include <algorithm>

#include "root/names.h"

namespace chinup {
namespace {

/// The first episode's names were given before there was a second, and carry no number.
std::string prefix(int episode) { return episode == 1 ? "" : numbered("twk##", episode); }

/// The stages that have drop handlers, in the order of the handlers' numbers. The intro's is the
/// seventh; it is no stage, and names its own.
constexpr StageId stagesWithHandlers[] = {
    {1, 1}, {1, 2},  {1, 4},  {1, 6},  {1, 7},  {1, 10}, {0, 0},  {1, 13}, {1, 15}, {2, 3},  {2, 4},
    {2, 8}, {2, 10}, {2, 11}, {2, 12}, {2, 13}, {2, 15}, {2, 16}, {3, 1},  {3, 3},  {3, 4},  {3, 5},
    {3, 7}, {3, 8},  {3, 11}, {3, 13}, {3, 14}, {3, 15}, {3, 16}, {4, 2},  {4, 3},  {4, 4},  {4, 5},
    {4, 7}, {4, 8},  {4, 9},  {4, 12}, {4, 13}, {4, 14}, {4, 15}, {4, 16}, {5, 6},  {5, 1},  {5, 2},
    {5, 3}, {5, 4},  {5, 5},  {5, 7},  {5, 9},  {5, 10}, {5, 11}, {5, 12}, {5, 13}, {5, 14}, {5, 16},
};

}  // namespace

bool StageId::isLast() const { return *this == lastStageOf(episode); }
std::string StageId::label() const {
    return (episode == 1 ? "" : "t" + std::to_string(episode)) + numbered("stage##", stage);
}
std::string StageId::button() const {
    return isLast() && episode >= 3 ? "finalbutton2" : numbered("button##", stage);
}
std::string StageId::record() const { return numbered("twk##", episode) + numbered("stage##", stage); }
std::string StageId::done() const { return record() + "done"; }
std::string StageId::recordHandle() const { return prefix(episode) + "so" + std::to_string(stage); }
std::string StageId::saveFunction() const { return prefix(episode) + "save" + std::to_string(stage); }

std::string StageId::handlerName() const {
    const auto found = std::ranges::find(stagesWithHandlers, *this);
    if (found == std::end(stagesWithHandlers)) return "";
    return numbered("TWKGameCodeBig##", static_cast<int>(found - std::begin(stagesWithHandlers)) + 1);
}

std::vector<StageId> stagesOf(int episode) {
    std::vector<StageId> stages;
    for (int stage = 1; stage <= lastStageOf(episode).stage; ++stage) stages.push_back({episode, stage});
    return stages;
}

StageId lastStageOf(int episode) { return {episode, episode == 1 ? 15 : 16}; }
std::string resetFunction(int episode) {
    return "destroysaves" + (episode == 1 ? "" : std::to_string(episode));
}
std::string menuLabel(int episode) { return numbered("levelpack##", episode); }

}  // namespace chinup
