#include "episodes/common/words.h"

namespace chinup::ep4 {
namespace {

// The three nuts of the lift's engine: the frames on which each rests, one a turn, and those on which
// its pointer meets its mark. The medium nut's pointer has two ends, so it is right twice a round.
struct Nut {
    const char* className;
    const char* flag;
    std::vector<int> rests;
    std::vector<int> right;
    int last;
};

const Nut nuts[] = {
    {"nutlargeall_2528", "nutlargedone", {1, 15, 30, 45, 60, 75, 90, 105}, {45}, 120},
    {"nutmeidumall_2531", "nutmediumdone", {1, 15, 30, 45, 60, 75, 90, 105}, {45, 105}, 120},
    {"nutsmallall_2533", "nutsmalldone", {1, 31, 61, 91}, {91}, 119},
};

std::vector<int> nextFrames(const std::vector<int>& frames) {
    std::vector<int> next;
    for (int frame : frames) next.push_back(frame + 1);
    return next;
}

}  // namespace

// The ski lift up to the castle stands still in the snow. Dig the toolbox out and open it for three
// wrenches, shovel the snow off the engine and lift its lid, then turn each nut with the wrench of its
// size until its pointer meets its mark. With all three right, the lights come on and the cars run.
void skiliftStage(Game& game) {
    stage(game, 4, 14)
        .clears({"nutlargedone", "nutmediumdone", "nutsmalldone"})
        // The tools go for good, also one that is in the hand: it must not come back and turn a nut again.
        .watcher("TWKNuts", isTrue({"nutlargedone", "nutmediumdone", "nutsmalldone"}),
                 takeAwayForGood("snowshovel"), takeAwayForGood("wrenchlarge"),
                 takeAwayForGood("wrenchmedium"), takeAwayForGood("wrenchsmall"),
                 the("skilight2").gotoAndStop(2), the("skilight1").gotoAndStop(2),
                 the("cable01").gotoAndPlay(2), the("cable02").gotoAndPlay(2), clear("nutsmalldone"),
                 set("busy"), win(15))
        .handler({drop("snowshovel", "machine").then(play).keeps(),
                  drop("snowshovel", "snowtoolbox").then(play).keeps(),
                  drop("wrenchlarge", "nutlarge").then(play).keeps(),
                  drop("wrenchmedium", "nutmedium").then(play).keeps(),
                  drop("wrenchsmall", "nutsmall").then(play).keeps()});

    pickup(game, "snowshovelpickup_2571", giveNextTick("snowshovel"));
    pickup(game, "wrenchlargepickup_2575", giveNextTick("wrenchlarge"));
    pickup(game, "wrenchmediumpikcup_2576", giveNextTick("wrenchmedium"));
    pickup(game, "wrenchsmallpickup_2577", giveNextTick("wrenchsmall"));

    // A turn a wrench: each nut cranks round to its next rest, and from its last rest back to its first.
    for (const Nut& nut : nuts) {
        const std::vector<int> turns(nut.rests.begin() + 1, nut.rests.end());
        game.clip(nut.className)
            .frame(1, stop, clear(nut.flag))
            .frames(turns, stop)
            .frames(nextFrames(nut.rests), sound("crank"))
            .frames(nut.right, set(nut.flag))
            .frames(nextFrames(nut.right), clear(nut.flag))
            .frame(nut.last, gotoAndStop(1));
    }

    // Three shovelfuls take the snow off the engine, and its lid lifts on a tap or a fourth. A shovel
    // after that only knocks the last of the snow off.
    game.clip("skilidmove_2547")
        .frames({1, 20, 40}, stop)
        .frame(63, waitFor(Release))
        .frame(64, sound("lidmove"))
        .frame(89, stop)
        .frame(105, stepBack);
    game.clip("snowpile01diperse_2551").frame(2, sound("snowthump")).frame(28, stop);
    game.clip("snowpile02disperse_2540").frame(2, sound("snowthump")).frame(43, stop);
    game.clip("snowpile03disperse_2562").frame(2, sound("snowthump")).frame(39, stop);

    // One shovelful bares the toolbox in its ice; a tap or a second shovelful breaks it loose. Once out
    // it stays out, however often the shovel comes down again.
    game.clip("toolboxsnow_2535")
        .frame(1, stop)
        .frame(2, waitFor(Release))
        .frame(20, the("toolbox").play())
        .frame(21, stop)
        .frame(22, stepBack);
    idleProp(game, "toolboxall_2572", "fallin")
        .frame(20, waitFor(Release))
        .frame(21, sound("bootopen"))
        .frame(29, stop);

    game.clip("skilight_2526").frame(1, stop).frame(2, stop, sound("generator"));
    game.clip("cablecarsback_2523").frame(1, stop).frame(2, sound("platform")).frame(101, gotoAndPlay(3));
}

}  // namespace chinup::ep4
