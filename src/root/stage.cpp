#include "root/stage.h"

#include "character/monkey.h"

namespace chinup {

StageSetup::StageSetup(Game& game, int episode, int frame) : game_(game), episode_(episode), frame_(frame) {
    does(monkey().letPointerThrough(), freeInput, stop);
}

StageSetup::StageSetup(const StageSetup& stage, int frame)
    : game_(stage.game_), episode_(stage.episode_), frame_(frame) {
    does(stop);
}

StageSetup& StageSetup::handler(const std::string& name, std::vector<DropRule> rules) {
    for (const DropRule& rule : rules) does(armDragSource(rule.item()), armDropTarget(rule.target()));
    return onEveryTick(name, stageHandler(std::move(rules)));
}

StageSetup StageSetup::subFrame(const Frame& frame) const {
    const auto* label = std::get_if<std::string>(&frame);
    return {*this, label ? game_.frameOf(*label) : std::get<int>(frame)};
}

StageSetup& StageSetup::onEveryTick(const std::string& name, const Step& step) {
    return does(
        [episode = episode_, name, step](const Cue& cue) { cue.game.addTickHandler(episode, name, step); });
}

StageSetup stage(Game& game, int episode, int number) {
    const StageId id{episode, number};
    game.noteStage(id);
    return {game, episode, game.frameOf(id.label())};
}

Step removeWatcher(const std::string& name) {
    return [=](const Cue& cue) { cue.game.player().removeTickHandler(name); };
}

}  // namespace chinup
