#include "episodes/common/words.h"

namespace chinup::ep4 {
namespace {

// The desktop of the old computer: it switches on, and its folders open one another. Only the games
// folder holds the monster game, and every window has a way back to the desktop.
void addDesktop(Game& game) {
    game.clip("twk4rampagegame_1928")
        .frame(1, stop)
        .frames({10, 20, 31, 45, 60, 74, 85}, stop, sound("buttonpress"))
        .frame("06start", stop, sound("midbeep"), arm(Release, firstFace, gotoAndStop("06game")))
        .frame("06game", stop)
        .frame("06done", sound("retroannounce"), play)
        .frame(120, sound("explosion"))
        .frame(150, stop, win(7));

    prop(game, "powerall_1931", "buttonpress").frame(11, stop, parent().gotoAndStop("06startup"));

    struct Folder {
        const char* className;
        const char* label;
    };
    const FaceButton icon{Click, "openFolder"};
    for (const Folder& folder :
         {Folder{"applicationsbutton_1934", "06applications"}, Folder{"programsbutton_1938", "06programs"},
          Folder{"spreadsheetsbutton_1941", "06spreadsheets"}, Folder{"databuttons_1944", "06data"},
          Folder{"gamesbutton_1947", "06startup2"}, Folder{"workbutton_1950", "06work"}})
        game.clip(folder.className)
            .frame(1, icon.arm(when(notBusy(), icon.showPressed(), parent().gotoAndStop(folder.label))));

    const FaceButton monster{.event = Click, .listener = "openGame", .rollsOver = false};
    game.clip("monsterbutton_1957").frame(1, monster.arm(when(notBusy(), parent().gotoAndStop("06start"))));
    game.clip("backbutton2_1955").frame(1, stop, arm(Release, firstFace, parent().gotoAndPlay("06startup")));
}

}  // namespace

// A rainy afternoon in the sweet-shop attic. The monkey has been given the old computer, and somewhere
// among its folders is a game where monkeys climb the towers of a candy town. Switch it on, find the
// game and play it: break all twelve windows, squash both trucks and bring down the jet.
void computerStage(Game& game) {
    stage(game, 4, 6)
        .clears({"window01", "window02", "window03", "window04", "window05", "window06", "window07",
                 "window08", "window09", "window10", "window11", "window12", "plane", "truckinpos",
                 "truckinpos2"});
    addDesktop(game);
}

}  // namespace chinup::ep4
