/*
 * Runs a five-column shooting game on flags and clip frames. The `shippos` flags tell where the
 * ship stands, and both the buttons and the enemy's shots read them; the `attacker` flags mark the
 * columns already cleared. A coin arms the fire button to start the game, each kill moves the
 * screen on one frame, and a hit on the ship leads back to `05gamemusic`.
 */
#include <array>
#include <map>

#include "episodes/common/words.h"

namespace chinup::ep2 {

namespace {

constexpr int columns = 5;
constexpr int middleColumn = 3;

std::string shipIn(int column) { return numbered("shippos##", column); }
std::string shotDown(int column) { return numbered("attacker##dead", column); }
Names shipFlags() { return numbered("shippos##", 1, columns); }
Names shotDownFlags() { return numbered("attacker##dead", 1, columns); }

Step startOver() { return the("invaders").gotoAndStop("05gamemusic"); }

/// Does something for the column that the ship stands in; between waves there is none.
Step inShipsColumn(std::function<Step(int)> action) {
    // Nests one test per column around an empty step, which is what runs when no ship flag is set.
    // The order of the tests does not matter, as `addShip` sets one flag at a time.
    Step choice = steps();
    for (int column = 1; column <= columns; ++column)
        choice = either(isTrue(shipIn(column)), action(column), choice);
    return choice;
}

// The clamp holds the ship at the edges: from column 1 a step of -1 gives 0, which becomes 1
// again.
Step steer(int by) {
    return inShipsColumn(
        [by](int column) { return the("invaders.ship").gotoAndStop(std::clamp(column + by, 1, columns)); });
}

void addButtons(Game& game) {
    const auto button = [&](const std::string& className, Step action) {
        prop(game, className, "buttonpress").frame(5, std::move(action)).frame(10, gotoAndStop(1));
    };
    const Step shoot =
        inShipsColumn([](int column) { return the(numbered("invaders.fire##", column)).play(); });
    // The first press after the coin starts the game, and `clearSky` then clears `coinin`, so that
    // later presses shoot instead of starting over.
    button("Buttonall_3661", steps(when(isTrue("coinin"), startOver()), shoot));
    button("buttonAllleft_3667", steer(-1));
    button("buttonAllright_3664", steer(+1));
}

/// The screen counts the kills with its frames: each wave is a title and then five of them.
void addWaves(Game& game) {
    // Clearing the ship's flags also disables steering and shooting until the next wave places the
    // ship.
    const Step clearSky = steps(stop, clear("coinin"), clear(shotDownFlags()), clear(shipFlags()));
    // Waves start on frames 11, 17 and 23, and five kills lead to 16, 22 and 28: the next two
    // titles and the win. On frame 11 the clearing stands ahead of placing the ship, whose own
    // frame sets `shippos03` anew.
    game.clip("avengersgame_3676")
        .frames({1, 2}, stop)
        .frame(2, sound("computermusic"))
        .frames({10, 11, 16, 22, 28}, clearSky)
        .frame(10, clear("busy"))
        .frames({11, 17, 23}, stop, child("ship").gotoAndStop(middleColumn))
        .frame(28, win(20));
    game.clip("level1flash_3681").frame(50, parent().play());
    game.clip("attacker_3682").frames({1, 2}, stop).frame("die", sound("explosion"), parent().nextFrame());

    // Maps a frame of the timer clip to the column that fires then. A column whose attacker is
    // down skips its turn.
    const auto schedule = [&](const std::string& className, const std::map<int, int>& columnByFrame) {
        for (const auto& [frame, column] : columnByFrame)
            game.clip(className).frame(
                frame, when(isFalse(shotDown(column)), sibling(numbered("alienfire##", column)).play()));
    };
    schedule("firerate_3700", {{1, 1}, {50, 2}, {100, 3}, {150, 4}, {200, 5}});
    schedule("firerate2_3702", {{20, 3}, {69, 2}, {119, 4}, {169, 1}, {219, 5}});
}

// The frame number is the column, so moving this clip is what updates the flags.
void addShip(Game& game) {
    for (int column = 1; column <= columns; ++column)
        game.clip("shipall_3687").frame(column, setOnly(shipIn(column), shipFlags()), stop);
    game.clip("baseship_3688").frames({1, 2}, stop).frame("die", set("busy"), sound("explosion"));
    game.clip("shipexplode_3689").frame(13, stop, startOver());
}

void addShots(Game& game) {
    constexpr std::array ours{"fire1_3693", "fire2_3692", "fire3_3685", "fire4_3690", "fire5_3691"};
    constexpr std::array theirs{"fire1alien_3695", "fire2alien_3696", "fire3alien_3697", "fire4alien_3698",
                                "fire5alien_3699"};
    const auto shot = [&](const std::string& className, Step onArrival) {
        return game.clip(className)
            .frame(1, stop)
            .frame(2, sound("shotspace"))
            .frame(30, std::move(onArrival));
    };
    for (int column = 1; column <= columns; ++column) {
        // A wreck scores nothing: ending the wave would cut its explosion short and leave the buttons locked.
        shot(ours[column - 1], when(notBusy() && isFalse(shotDown(column)), set(shotDown(column)),
                                    sibling(numbered("attacker##", column)).gotoAndStop("die")));
        // The ship's column is tested when the shot lands, not when it is fired, so steering away
        // in time dodges it.
        shot(theirs[column - 1], when(isTrue(shipIn(column)), sibling("ship.ship").gotoAndStop("die")))
            .frame(32, gotoAndStop(1));
    }
}

}  // namespace

// Knock the coin out of the cup, feed it to the arcade machine and clear three waves without being hit.
void invadersStage(Game& game) {
    stage(game, 2, 4)
        .clears("coinin")
        .clears(shotDownFlags())
        .clears(shipFlags())
        .handler({drop("dollar2", "coinslot")
                      .then(play, the("invaders").gotoAndStop("05start"))
                      .usesUp()
                      .then(set("coinin"))});

    game.clip("cupall_3668")
        .frame(1, waitFor(Release))
        .frames({2, 41}, sound("knock"))
        .frame(20, sound("fallin"))
        .frame(65, waitFor(Release, secondFace))
        .frame(66, stop, give("dollar2"));
    idleProp(game, "dollaslot_3660", "coinsrattle");
    game.clip("cameras_3708").frame(1, waitFor(Release)).frame(2, stop, sound("buttonpress"));

    addButtons(game);
    addWaves(game);
    addShip(game);
    addShots(game);
}

}  // namespace chinup::ep2
