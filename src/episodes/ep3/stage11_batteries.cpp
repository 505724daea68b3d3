#include "episodes/common/words.h"

namespace chinup::ep3 {
namespace {

/// The lids and doors of the square, which open once and stay open.
struct Opener {
    const char* className;
    const char* noise;
    int lastFrame;
};
constexpr Opener openers[] = {{"churchlid_3229", "lidmove", 14},
                              {"churchdoors_3233", "unlock", 12},
                              {"rofflidmove_3239", "unlock", 9},
                              {"garagedoor_3244", "unlock", 40},
                              {"bughousemove_3247", "lidmove", 28}};

}  // namespace

// The traffic light on the village square has gone dark and the cars are stuck. Find its twelve
// batteries, in the snow and behind the doors and lids of the square, and put them all in its box.
void batteriesStage(Game& game) {
    const Item batteries = "carbatteries";
    const Names picked = numbered("batpicked##", 1, 12);

    stage(game, 3, 11)
        .clears(picked)
        .handler({drop(batteries, "batteryplace").then(gotoAndPlay(1)).usesUp()});

    // A battery found joins the stack in the bar, which arrives again with its number one higher.
    const Step pickUp = steps(stop, slot(batteries).gotoAndPlay(SlotFrame::arriving),
                              slot(batteries)["btext"].nextFrame(), the("battest").nextFrame());
    for (const char* lying : {"batterypickup_3237", "batterypickup2_3231"})
        game.clip(lying).frame(1, waitFor(Release)).frame(2, pickUp);

    ClipClass found = game.clip("batteriestest_3277").frames(span(1, 13), stop);
    for (int k = 1; k <= 12; ++k) found.frame(k + 1, set(picked[k - 1]));

    // The box fills a place for each battery found so far; with all twelve the light comes on.
    ClipClass box = game.clip("batteryplace_3269");
    for (int k = 1; k <= 12; ++k)
        box.frame(1, when(isTrue(picked[k - 1]), child(numbered("battery##", k)).gotoAndStop(2)));
    box.frame(1,
              when(isTrue(picked.back()), child("light").gotoAndStop(2), the("cars").play(), stop, win(12)),
              play)
        .frame(2, stop);
    game.clip("batteryinslot_3270").frame(1, stop).frame(2, stop, sound("screw"));

    // The two lines of traffic take turns for as long as the square is shown.
    game.clip("cars_3250")
        .frame(1, stop)
        .frames({92, 151}, stop, the("cars2").play())
        .frame(152, gotoAndPlay("continue"));
    game.clip("cars2_3262").frame(1, stop).frame(60, the("cars").play(), gotoAndStop(1));

    for (const Opener& opener : openers)
        prop(game, opener.className, opener.noise).frame(opener.lastFrame, stop);
}

}  // namespace chinup::ep3
