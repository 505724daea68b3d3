/*
 * Registers the celebration clips that close a stage and lead on to another root frame. Each rests
 * on frame 1 until it is sent to frame 2, which sets busy, so the props' faces take no press while
 * the banner's button waits.
 */
#include "character/banner.h"

#include "character/monkey.h"
#include "root/game.h"

namespace chinup {

void addBanners(Game& game) {
    const struct {
        const char* className;
        PointerEvent event;
        const char* leadsTo;
    } banners[] = {
        {"celebrationTWKSIMPLEINTRO_302", Click, "monkeychoice"},
        {"celebrationTWKSIMPLE_4224", Release, "levelpack01"},
        {"celebrationTWKSIMPLE2_3629", Click, "levelpack02"},
        {"celebrationTWKSIMPLE3_2803", Click, "levelpack03"},
        {"celebrationTWKSIMPLE4_1763", Click, "levelpack04"},
        {"celebrationTWKSIMPLE5_901", Click, "levelpack05"},
        {"celebrationTWKSIMPLEFINAL_907", Click, "menu"},
    };
    const Step myFranticshort = sound("Franticshort");
    for (const auto& [className, event, leadsTo] : banners) {
        const FaceButton button{event, "playmenu", "buttonback"};
        // stopAllSounds must come before the banner's own sound, or it would cut that off too.
        game.clip(className).frame(1, stop).frame(
            2, stop, stopAllSounds, myFranticshort,
            button.arm(button.showPressed(), mood(sadMood), root().gotoAndStop(leadsTo), gotoAndStop(1)),
            set("busy"));
    }
    game.clip("dingall_307").frames({2, 11, 20}, sound("ding2")).frame(20, stop);
}

}  // namespace chinup
