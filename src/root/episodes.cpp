#include "root/episodes.h"

#include "root/names.h"

namespace chinup {
namespace {

/// The first episode's names were given before there was a second, and carry no number.
std::string prefix(int episode) { return episode == 1 ? "" : numbered("twk##", episode); }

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
