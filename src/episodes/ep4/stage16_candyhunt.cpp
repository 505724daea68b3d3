#include "episodes/common/hunt.h"

namespace chinup::ep4 {
namespace {

// The nine dials of the jester's box, each with the position that opens it. The embroidery over the
// box shows the answer: the same three rows of three, each dial on its sweet.
const struct {
    const char* className;
    int right;
} dials[] = {
    {"finalenumberss01_2774", 5}, {"finalenumberss02_2773", 3}, {"finalenumberss03_2775", 8},
    {"finalenumberss04_2771", 1}, {"finalenumberss05_2768", 6}, {"finalenumberss06_2772", 9},
    {"finalenumberss07_2777", 2}, {"finalenumberss08_2776", 7}, {"finalenumberss09_2778", 4},
};

// The jester hid eighty candies, and a few more, all over the hall. The last one found wins the
// episode; the ram and the crowbar go back to the castle's keeper.
void addCandies(Game& game) {
    game.clip("goallcandy_2764").frame(2, sound("gong")).frame(93, stop);
    chimingFind(game, "candy01all_2654", "candytext");
    findCounter(game, "CANDYtext_2779", 80, saveStage, takeAwayForGood("batteringram"),
                takeAwayForGood("finalcrowbar"), celebrateHunt(17));
}

void addItems(Game& game) {
    pickup(game, "candlefinalepickupall_2700", giveNextTick("finalcandle"));
    pickup(game, "gasbottlepickup_2668", giveNextTick("gasbottle"));
    pickup(game, "crowbarfinalpickup_2662", giveNextTick("finalcrowbar"));
    pickup(game, "batteringrampickup_463", giveNextTick("batteringram"));
    pickup(game, "leftkeypickup_2684", giveNextTick("doorleftkey"));
    pickup(game, "rightkeypickup_2675", giveNextTick("doorrightkey"));
}

// Things that fall, slide out or break at a tap, and what hides behind them.
void addHidingPlaces(Game& game) {
    hidingPlaces(game, {
                           {"book01all_2683", "fallin", 23},
                           {"book02all_2673", "fallin", 20},
                           {"booksmove03_2669", "fallin", 13},
                           {"booksmove_2677", "fallin", 15},
                           {"skullfinallall_2678", "fallin", 25},
                           {"vasefinalall_2687", "fallin", 28},
                           {"pigheadall_2751", "fallin", 33},
                           {"pighead_2752", "fallin", 30},
                       });
    game.clip("vasefinalall_2687").frame(28, sound("glassbreak"));
    game.clip("candypigfall_2757").frame(16, sound("fallin")).frame(42, stop);

    // The shutters open, and then the window itself, onto the ivy outside.
    prop(game, "finalwindowall_2759", "opendrawer")
        .frame(15, waitFor(Release, secondFace))
        .frame(16, sound("bushes"))
        .frame(30, stop);
}

// The doors rattle while they are locked; the keys open the two of the hall, and the ram bursts the
// one under the stairs, again whenever it is swung at it.
void addDoors(Game& game) {
    for (const char* door : {"doorfinalallll_2657", "doorfinalallll2_2664"})
        prop(game, door, "rattle").frame(20, gotoAndStop(1)).frame(25, sound("unlock")).frame(40, stop);
    prop(game, "understairsdoorall_2665", "rattle")
        .frame(14, gotoAndStop(1))
        .frame(20, sound("crash"))
        .frame(24, stop);
}

// The painting falls at a tap, and the crowbar prises the hatch behind it. The crowbar breaks the
// pebbles, and the ram brings the cracked wall down a piece at a time.
void addWalls(Game& game) {
    prop(game, "paintingfinalall_2643", "fallin").frame(2, set("paintingdrop")).frame(35, stop);
    idleProp(game, "lidwallfinalall_2648", "lidmove").frame(21, stop);
    idleProp(game, "rockpebble01_2701", "crush").frame(24, stop);
    game.clip("sidewallfinale_2724").frames(span(1, 4), stop).frames(span(2, 4), sound("rockscrumble"));
}

// The candle lights the cold hearth; the gas bottle in the flames blows the back of the fireplace out.
void addFire(Game& game) {
    game.clip("fireinfireplace_2704")
        .frame(1, stop, clear("finalfireon"))
        .frame(2, stop, set("finalfireon"), sound("firefade"))
        .frame(3, slot("gasbottle").gotoAndStop("gone"), sound("screw"))
        .frame(40, sound("explosiondeep"), sound("rockscrumble"))
        .frame(44, the("fireplace").play())
        .frame(80, stop);
}

// The box opens to its close-up; there each dial turns a sweet at a time, and the ninth position
// turns back to the first.
void addPuzzleBox(Game& game, const CloseUp& puzzle) {
    game.clip("finalboxdoorall_2747")
        .frame(1, stop, arm(Release, firstFace, puzzle.open()))
        .frame(2, sound("screw"))
        .frame(17, stop);
    const Lock dial{10, span(1, 9), "screw"};
    for (int number = 1; number <= 9; ++number) {
        const auto& [className, right] = dials[number - 1];
        const std::string flag = numbered("twk4puzzle##done", number);
        lockPiece(game, dial, className, flag, right)
            .frame(1, set(flag, right == 1))
            .frame(10, gotoAndStop(1));
    }
}

}  // namespace

// Halloween night in the great hall of the sugar castle. The jester has hidden eighty candies behind
// its books, trophies and doors, in its walls and its hearth and in a box of nine dials, and locked
// it all up. Open the hall up, thing by thing, find them all, and the monkey has its feast.
void candyhuntStage(Game& game) {
    const StageSetup hall =
        stage(game, 4, 16)
            .does(the("railing").letPointerThrough())
            .clears({"pebble01done", "pebble02done", "finalfireon", "paintingdrop", "object_finalcrowbarup",
                     "object_finalcandleup", "object_gasbottleup", "object_doorleftkeyup",
                     "object_doorrightkeyup", "object_batteringramup"})
            .clears(numbered("twk4puzzle##done", 1, 9))
            .watcher("TWKPuzzleBox", isTrue(numbered("twk4puzzle##done", 1, 9)),
                     the("puzzlebox").gotoAndPlay(2), root().gotoAndStop("t4stage16continue"),
                     clear("twk4puzzle09done"))
            .handler({
                drop("doorleftkey", "doorleft").then(gotoAndPlay("open")).usesUp(),
                drop("finalcrowbar", "painting")
                    .when(isTrue("paintingdrop"))
                    .then(child("lid").gotoAndPlay(2), clear("paintingdrop"))
                    .keeps(),
                drop("doorrightkey", "doorright").then(gotoAndPlay("open")).usesUp(),
                drop("finalcrowbar", "pebble01")
                    .when(isFalse("pebble01done"))
                    .then(gotoAndPlay(2), set("pebble01done"))
                    .keeps(),
                drop("finalcrowbar", "pebble02")
                    .when(isFalse("pebble02done"))
                    .then(gotoAndPlay(2), set("pebble02done"))
                    .keeps(),
                drop("finalcandle", "fire").then(gotoAndStop(2)).usesUp(),
                drop("gasbottle", "fire").when(isTrue("finalfireon")).then(gotoAndPlay(3)).usesUp(),
                drop("batteringram", "crack").then(self().nextFrame()).keeps(),
                drop("batteringram", "stairsdoor").then(gotoAndPlay("open")).keeps(),
            });
    const CloseUp puzzle =
        CloseUp(hall, "t4stage16puzzle", "t4stage16continue").leftBy("Backbuttonalltwk4scene14continue_2766");

    addCandies(game);
    addItems(game);
    addHidingPlaces(game);
    addDoors(game);
    addWalls(game);
    addFire(game);
    addPuzzleBox(game, puzzle);
}

}  // namespace chinup::ep4
