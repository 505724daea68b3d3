/*
 * Builds the scripts of a stage's root frames, one `does()` at a time. Watchers and drop handlers
 * go on the tick under the stage's episode, which lets that episode's menu remove them. Entering
 * the set-up frame records the stage in play, and `saveStage()` uses that record to choose the
 * save function on a win.
 */
#include "root/stage.h"

#include <stdexcept>

#include "character/monkey.h"

namespace chinup {

StageSetup::StageSetup(Game& game, int episode, int frame) : game_(game), episode_(episode), frame_(frame) {
    does(monkey().letPointerThrough(), freeInput, stop);
}

StageSetup::StageSetup(Game& game, StageId stage)
    : StageSetup(game, stage.episode, game.frameOf(stage.label())) {
    stage_ = stage;
    // Noted at once, while the rules are being added; the step below runs each time the root
    // enters the frame.
    game.noteStage(stage);
    does([stage](const Cue& cue) { cue.game.stageInPlay = stage; });
}

// Shares the episode and stage, so handlers named from a close-up belong to the same stage. It
// leaves `stageInPlay` as the set-up frame put it.
StageSetup::StageSetup(const StageSetup& stage, int frame)
    : game_(stage.game_), episode_(stage.episode_), frame_(frame), stage_(stage.stage_) {
    does(stop);
}

StageSetup& StageSetup::handler(const std::string& name, std::vector<DropRule> rules) {
    // Has to come before the rules are moved into the handler below.
    for (const DropRule& rule : rules) does(armDragSource(rule.item()), armDropTarget(rule.target()));
    return onEveryTick(name, stageHandler(std::move(rules)));
}

StageSetup& StageSetup::handler(std::vector<DropRule> rules) {
    const std::string name = stage_ ? stage_->handlerName() : "";
    if (name.empty()) throw std::logic_error("only a stage that has a drop handler can name it");
    return handler(name, std::move(rules));
}

StageSetup StageSetup::subFrame(const Frame& frame) const {
    const auto* label = std::get_if<std::string>(&frame);
    return {*this, label ? game_.frameOf(*label) : std::get<int>(frame)};
}

StageSetup& StageSetup::onEveryTick(const std::string& name, const Step& step) {
    return does(
        [episode = episode_, name, step](const Cue& cue) { cue.game.addTickHandler(episode, name, step); });
}

StageSetup stage(Game& game, int episode, int number) { return {game, StageId{episode, number}}; }

Step removeWatcher(const std::string& name) {
    return [=](const Cue& cue) { cue.game.player().removeTickHandler(name); };
}

void saveStage(const Cue& cue) {
    if (!cue.game.stageInPlay) return cue.game.player().reportMistake("a win outside any stage");
    call(cue.game.stageInPlay->saveFunction())(cue);
}

}  // namespace chinup
