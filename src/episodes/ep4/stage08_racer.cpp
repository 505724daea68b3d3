#include "episodes/common/words.h"

namespace chinup::ep4 {
namespace {

const Names lanes = {"carcenter", "carright", "carleft"};

// The three cars of the machine's road, each keeping to its lane. A car rolls up from behind the top of
// the screen and overtakes nobody: it is the player who overtakes it. On the frames on which its body
// lies alongside the player's car it looks whether the player rests in its lane; after them it is passed.
struct TrafficCar {
    const char* className;
    const char* lane;
    int lastLook;
    int passed;
};

const TrafficCar traffic[] = {
    {"carzoomin02_2158", "carcenter", 70, 73},
    {"carzoomin_2153", "carright", 71, 73},
    {"carzoomin03_2157", "carleft", 72, 74},
};

// The player's little car: it rests in a lane and swerves to the next in four frames, centre, right,
// centre, left and round again, while no lane holds it.
void addPlayersCar(Game& game) {
    game.clip("caryourall_2128")
        .frames({1, 11}, stop, setOnly("carcenter", lanes))
        .frame(6, stop, setOnly("carright", lanes))
        .frame(16, stop, setOnly("carleft", lanes))
        .frames({2, 7, 12, 17}, clear(lanes), sound("tyrescreech"))
        .frame(21, gotoAndStop(1));

    // Hit, the car stops dead and the buttons with it; its flames hand the screen to the game-over part.
    game.clip("carallmidyour_2129").frame(1, stop).frame(2, stop, set("busy"));
    game.clip("careplode_2132")
        .frame(2, sound("explosion"))
        .frame(26, stop, the("racergame").gotoAndPlay("gameover"));
    game.clip("caryourleave_2166").frame(7, sound("retroannounce")).frame(50, stop);
}

void addTraffic(Game& game) {
    const Target playersCar = the("racergame")["caryour.car"];
    for (const TrafficCar& car : traffic) {
        game.clip(car.className)
            .frame(1, stop)
            .frame(42, sound("carspass"))
            .frames(span(55, car.lastLook), when(isTrue(car.lane), playersCar.gotoAndStop(2), stop))
            .frame(car.passed, the("racergame")["positioncars"].nextFrame());
    }
}

// The machine: dark until it has its coin, its plug and its power, then its title, which waits for the
// red button. A race laps until a crash sends it to its game-over part and back to the title, or until
// the ninth car passed wins it.
void addMachine(Game& game) {
    game.clip("racergame_2126")
        .frame(1, stop)
        .frame("intro", clear({"racestart", "busy"}), set("racegameon"), stop)
        .frame("start", sound("computermusic"), set("racestart"))
        .frame(30, child("car02").play())
        .frame(80, child("car03").play())
        .frame(131, child("car01").play())
        .frame(172, gotoAndPlay("start"))
        .frame("gameover", sound("retrodebounce"))
        .frame(249, gotoAndStop("intro"))
        .frame("done", stop, win(9));

    counter(game, "positioncars_2161", 9, set("busy"), parent().gotoAndStop("done"));

    // One button does it all: it steers in a race, leaves the title, and is only a button otherwise.
    const Names needs = {"cabledone", "poweron", "racercoinin"};
    prop(game, "redbuttonmove_2169", "buttonpress")
        .frame(2, when(isTrue("racestart"), the("racergame")["caryour"].play()),
               when(isTrue("racegameon"), the("racergame").play()),
               when(isTrue(needs) && isFalse("racestart"), the("racergame").gotoAndPlay("start")))
        .frame(20, gotoAndStop(1));

    // The plug goes into the wall socket; the lever behind the machine throws the power on and lights
    // the sign over it.
    game.clip("cableall_2172")
        .frame(1, waitFor(Release), clear("cabledone"))
        .frame(2, child("cable").play(), child("cable2").play())
        .frame(10, stop, sound("screw"));
    game.clip("powercable_2173").frame(1, stop).frame(16, stop, set("cabledone"));
    prop(game, "leverall_2183", "lever")
        .frame(20, stop, the("neon").play(), set("poweron"), sound("electricitybreak"));
    game.clip("neonsign_2111").frame(1, stop).frame(3, sound("electricity")).frame(119, gotoAndPlay(4));

    idleProp(game, "coinbox_2124", "coinfalls").frame(12, set("racercoinin"), gotoAndStop(1));
}

// The rug hides the office key; the office hides a bag with the small key and a waste bin with the
// money box, and the money box holds the coin.
void addOffice(Game& game) {
    prop(game, "rugall_2202", "crush").frame(27, stop);
    pickup(game, "keyall_2204", giveNextTick("officekey"));

    lockedProp(game, "officedoor_2177", 15, 24, 34);

    prop(game, "bagfaceall_2186", "unzip").frame(21, stop);
    pickup(game, "smallkeyall_2189", give("smallkey"));

    prop(game, "trashcanall_2192", "closedrawer")
        .frame(37, waitFor(Release, secondFace))
        .frame(38, sound("closedrawer"))
        .frame(58, stop, set("smallboxout"));

    // The money box shows its lock on its second face, and its coin, once open, on its first.
    game.clip("moneydrawalldone_2199")
        .frame(1, stop, arm(Release, secondFace, play))
        .frame(2, sound("rattle"))
        .frame(15, gotoAndStop(1))
        .frame(20, sound("unlock"))
        .frame(40, waitFor(Release))
        .frame(41, stop, give("racercoin"));
}

}  // namespace

// The monkey's favourite racing machine stands dark in the castle's games room: no coin, no plug, no
// power. The coin is locked in a money box in the caretaker's office, whose key lies under the rug. With
// the machine on, one red button steers a little car round the lanes, past nine cars, to the finish.
void racerStage(Game& game) {
    const Names needs = {"cabledone", "racercoinin", "poweron"};
    stage(game, 4, 8)
        .clears({"cabledone", "poweron", "smallboxout", "racestart", "carcenter", "carright", "carleft",
                 "racercoinin", "racegameon"})
        .watcher("TWKRacer", isTrue(needs) && isFalse({"racestart", "racegameon"}),
                 the("racergame").gotoAndPlay(2), clear("poweron"))
        .handler({drop("officekey", "door").then(gotoAndPlay("open")).usesUp(),
                  drop("smallkey", "door")
                      .when(isTrue("smallboxout"))
                      .then(child("safe.safe").gotoAndPlay("open"))
                      .usesUp(),
                  drop("racercoin", "coinsquare").then(gotoAndPlay(2)).usesUp()});

    addOffice(game);
    addMachine(game);
    addPlayersCar(game);
    addTraffic(game);
}

}  // namespace chinup::ep4
