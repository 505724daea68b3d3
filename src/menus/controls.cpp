/*
 * Arms the menu buttons that choose an episode, open a stage, reset progress or quit. A table
 * holds each episode's clip classes and pointer events, and addMenuControls runs the same set-up
 * over every row. Most buttons act by moving the root timeline to a label, so the labels made here
 * must exist there.
 */
#include <array>

#include "character/monkey.h"
#include "menus/menus.h"
#include "root/game.h"

namespace chinup {
namespace {

/// The clip classes of one episode's controls.
struct EpisodeControls {
    int episode;
    const char* levelPack;
    // In stage order, without the last stage: the position gives the stage number. The ids do not
    // simply ascend, so sorting them would break the class names; episode 1's ninth is 724, for
    // button09all_724.
    std::vector<int> stageButtonIds;
    const char* lastStage;
    // Kept per episode, as the rows do not agree: episode 1 uses Click here and the others
    // Release.
    PointerEvent lastStageEvent;
    const char* reset;
    PointerEvent resetEvent;
    const char* yes;
    const char* no;
};

// clang-format off
const std::array<EpisodeControls, episodeCount> episodes{{
    {1, "TarnLEVELpack01button_628", {684, 691, 694, 697, 700, 703, 706, 709, 724, 712, 715, 727, 718, 721},
     "FINALbuttontwk1_737", Click, "ResetButtonAlltwk1_733", Click,
     "yesbuttonallRESETtwk1_747", "Nobuttonreturntwk1_751"},
    {2, "TarnLEVELpack02button_633", {755, 756, 757, 758, 759, 760, 761, 762, 767, 763, 764, 768, 765, 766, 769},
     "FINALbuttontwk2_772", Release, "ResetButtonAlltwk2_774", Click,
     "yesbuttonallRESETtwk2_775", "Nobuttonreturntwk2_776"},
    {3, "TarnLEVELpack03button_636", {778, 779, 780, 781, 782, 783, 784, 785, 790, 786, 787, 791, 788, 789, 792},
     "FINALbuttontwk3_793", Release, "ResetButtonAlltwk3_794", Click,
     "yesbuttonallRESETtwk3_797", "Nobuttonreturntwk3_798"},
    {4, "TarnLEVELpack04button_639", {800, 801, 802, 803, 804, 805, 806, 807, 812, 808, 809, 813, 810, 811, 814},
     "FINALbuttontwk4_815", Release, "ResetButtonAlltwk4_816", Release,
     "yesbuttonallRESETtwk4_821", "Nobuttonreturntwk4_822"},
    {5, "TarnLEVELpack05button_642", {824, 825, 826, 827, 828, 829, 830, 831, 836, 832, 833, 837, 834, 835, 838},
     "FINALbuttontwk5_839", Release, "ResetButtonAlltwk5_840", Click,
     "yesbuttonallRESETtwk5_842", "Nobuttonreturntwk5"},
}};
// clang-format on

/// `button09all_724`, `button09allt4_812`.
std::string stageButtonClass(StageId stage, int id) {
    // Episode 1 has no episode part in its class names; the others add "t" and their number.
    const std::string episode = stage.episode == 1 ? "" : "t" + std::to_string(stage.episode);
    return numbered("button##all", stage.stage) + episode + "_" + std::to_string(id);
}

Step armStageButton(StageId stage, PointerEvent event) {
    const FaceButton button{event, "gotoStage01"};
    // Looked up when the button is used, not when it is armed, so it does not matter whether the
    // stage has been added yet. The stage is captured by value because the caller goes on counting
    // its own copy up.
    const Condition built{[stage](const Cue& cue) { return cue.game.hasStage(stage); }};
    // While the game is busy, or if the stage does not exist, the button neither shows as pressed
    // nor leaves the menu.
    return button.arm(when(notBusy() && built, button.showPressed(), root().gotoAndStop(stage.label())));
}

void addStageButtons(Game& game, const EpisodeControls& controls) {
    // Frame 1 arms a button before the menu moves it to "done", so a won stage can be played again.
    for (StageId stage{controls.episode, 1}; const int id : controls.stageButtonIds) {
        // Episode 1's fourteen ids become stages 1 to 14, which leaves 15 to lastStage.
        game.clip(stageButtonClass(stage, id)).frame(1, armStageButton(stage, Release)).frame(2, stop);
        ++stage.stage;
    }
    // The last is armed only while it is open: neither locked (1) nor done (3).
    game.clip(controls.lastStage)
        .frames({1, 3}, stop)
        .frame(2, armStageButton(lastStageOf(controls.episode), controls.lastStageEvent));
}

void addReset(Game& game, const EpisodeControls& controls) {
    const int episode = controls.episode;
    // This button erases nothing; it opens the episode's question page, for example "reset02".
    game.clip(controls.reset)
        .frame(1, FaceButton{controls.resetEvent, "goThere"}.arm(
                      root().gotoAndStop(numbered("reset##", episode))));

    const FaceButton answer{Click, "goThere"};
    // Yes resets the episode before leaving for the splash card; no returns to the same episode's
    // menu.
    game.clip(controls.yes)
        .frame(1,
               answer.arm(call(resetFunction(episode)), answer.showPressed(), root().gotoAndPlay("splash")));
    game.clip(controls.no).frame(1, answer.arm(answer.showPressed(), root().gotoAndStop(menuLabel(episode))));
}

void exitApp(const Cue& cue) { cue.game.services().host.exit(); }

}  // namespace

void addMenuControls(Game& game) {
    const FaceButton button{Release, "goThere"};
    for (const EpisodeControls& controls : episodes) {
        // The "completed" child lets the pointer through, so that it does not keep clicks from the
        // button.
        game.clip(controls.levelPack)
            .frame(1, child("completed").letPointerThrough(),
                   button.arm(button.showPressed(), root().gotoAndPlay(menuLabel(controls.episode))));
        addStageButtons(game, controls);
        addReset(game, controls);
    }
    // Frame 2 is given twice on purpose: it stops like the other two and also squeaks.
    game.clip("finalstagebutton_739").frames({1, 2, 3}, stop).frame(2, sound("squeak"));

    game.clip("menubuttonallmainmenu_745")
        .frame(1, FaceButton{.event = Release, .listener = "goThere", .rollsOver = false}.arm(
                      root().gotoAndStop("menu")));
    game.clip("menubuttonallquit_682")
        .frame(1, FaceButton{.event = Press, .listener = "exitApp", .rollsOver = false}.arm(exitApp));
    game.clip("completionwelldonescreen_665").frame(1, stop).frame(2, stop, sound("Frantic30"), mood(3));

    // The one button of the title card that follows a reset.
    const FaceButton splashPlay{Click, "goThere"};
    game.clip("splashplaybutton")
        .frame(1, splashPlay.arm(splashPlay.showPressed(), root().gotoAndStop("menu")));
}

}  // namespace chinup
