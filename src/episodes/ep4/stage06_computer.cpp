#include "episodes/common/words.h"

namespace chinup::ep4 {
namespace {

const Target computer = the("computer");

// One more star on the score strip along the top of the game.
Step scores() { return computer["gamescore"].nextFrame(); }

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

// A control of the game rests on frame 1 until it is tapped, and on frame 2 shows what it does; the
// animation sends it back to rest when it is over.
ClipClass control(Game& game, const std::string& className, Step atRest = steps(), Step atWork = steps()) {
    return game.clip(className).frame(1, stop, atRest, arm(Release, firstFace, play)).frame(2, stop, atWork);
}

// Four monkeys climb the two candy towers, each up and down past its own three windows, and a tap on
// one makes it wind up and punch the window it is at. It holds still while it punches, so the window
// it was at when tapped is the one that breaks.
void addClimbers(Game& game) {
    // A climb: the frames on which the monkey reaches a window, and which of its column's three it is.
    struct Climb {
        int frames[5];
        int windows[5];
    };
    const Climb upFirst{{2, 20, 44, 63, 86}, {0, 1, 2, 1, 0}};
    const Climb downFirst{{2, 12, 35, 69, 93}, {2, 1, 0, 1, 2}};
    struct Column {
        const char* climber;
        const char* button;
        const char* punch;
        const char* building;
        int first;
        const Climb& climb;
    };
    const Column columns[] = {
        {"rmallclimball2_2028", "rmclimb_punch2_2032", "rmallclimbpunch_2030", "building", 1, upFirst},
        {"rmallclimball_2031", "rmclimb_punch2_2032", "rmallclimbpunch2_2033", "building", 4, downFirst},
        {"rmallclimball3_2005", "rmclimb_punch4_2002", "rmallclimbpunch3_2007", "building2", 7, downFirst},
        {"rmallclimball4_2001", "rmclimb_punch4_2002", "rmallclimbpunch4_2004", "building2", 10, upFirst}};
    for (const Column& column : columns) {
        const int lowest = column.first;
        const Names family = numbered("window##", lowest, lowest + 2);
        ClipClass climber = game.clip(column.climber);
        for (int at = 0; at < 5; ++at)
            climber.frame(column.climb.frames[at],
                          setOnly(numbered("window##", lowest + column.climb.windows[at]), family));

        control(game, column.button, parent().play(), parent().stop());
        ClipClass punch = game.clip(column.punch);
        punch.frame(22, sound("splat"));
        for (int window = lowest; window < lowest + 3; ++window)
            punch.frame(
                22, when(isTrue(numbered("window##", window)),
                         computer[std::string(column.building) + numbered(".w##", window)].gotoAndStop(2)));
        punch.frame(27, parent().gotoAndStop(1));
    }

    // After five seconds without a punch, a hand shows that the first climber is tapped; once anything
    // has scored, the player knows the game and the hand keeps away.
    game.clip("climbertip")
        .frame(150, stop, either(computer["gamescore"].isOn(1), steps(), gotoAndStop(151)));

    // A window shatters, and its star flies up to the score.
    game.clip("windowbreakcopy_1985").frame(2, sound("glassbreak")).frame(29, stop, scores());
}

// The giant foot comes down on the road between the towers, and the fist shoots up into the sky there.
void addStompAndSkyPunch(Game& game) {
    control(game, "rmallstomp_2034");
    game.clip("rmallstompcar_2036")
        .frame(10, sound("boink"))
        .frame(21, sound("splat"))
        .frame(22, when(isTrue("truckinpos"), computer["truck.truck"].gotoAndStop(2)),
               when(isTrue("truckinpos2"), computer["truck2.truck"].gotoAndStop(2)))
        .frame(32, parent().gotoAndStop(1));

    control(game, "rmallpunchsky_2052");
    game.clip("rmallpunchskyani_2053")
        .frame(7, sound("boink"))
        .frame(10, sound("splat"))
        .frame(11, when(isTrue("plane"), computer["jet.jet"].gotoAndStop(2), clear("plane")))
        .frame(27, parent().gotoAndStop(1));
}

// Two trucks drive along the road, one each way, and are under the foot only on these frames of their
// rounds. The jet crosses the sky over and over, within reach of the fist only over the middle.
void addTrucksAndJet(Game& game) {
    game.clip("truckdriveacross_2037")
        .frame(1, clear("truckinpos"))
        .frame(73, set("truckinpos"))
        .frame(92, clear("truckinpos"));
    game.clip("truckdriveacross2_2051")
        .frame(1, clear("truckinpos2"))
        .frame(133, set("truckinpos2"))
        .frame(149, clear("truckinpos2"));
    game.clip("truckexlode_2042").frame(2, sound("explosion")).frame(51, stop, scores());

    game.clip("airplanefly_2009")
        .frame(1, clear("plane"))
        .frame(2, sound("jetengine"))
        .frame(53, set("plane"))
        .frame(66, clear("plane"));
    // Hit, the jet stops its crossing where it is, tumbles down and bursts on the road.
    game.clip("airplane_2010").frame(1, stop).frame(2, stop, parent().stop());
    game.clip("jetexplode_2011").frame(2, sound("fallin")).frame(45, stop, sound("explosion"), scores());

    // Fifteen stars win: the game cheers, and so does the monkey.
    counter(game, "rampagescore_2054", 15, parent().gotoAndStop("06done"));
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
    addClimbers(game);
    addStompAndSkyPunch(game);
    addTrucksAndJet(game);
}

}  // namespace chinup::ep4
