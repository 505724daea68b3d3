#include "episodes/common/words.h"

namespace chinup::ep2 {

namespace {

/// Something that holds the balloon down until it is touched, and then stays loose.
void tether(Game& game, const std::string& className, const char* flag, const char* noise, int lastFrame) {
    game.clip(className).frame(1, waitFor(Release)).frame(2, set(flag), sound(noise)).frame(lastFrame, stop);
}

}  // namespace

// Free the balloon of its four sandbags and two ropes, then fire the burner.
void balloonStage(Game& game) {
    const Names loose{"bag01done", "bag02done", "bag03done", "bag04done", "rope01done", "rope02done"};
    stage(game, 2, 1).clears(loose);

    tether(game, "sack02a_3627", "bag01done", "ropesnap", 21);
    tether(game, "sack02b_3628", "bag02done", "ropesnap", 21);
    tether(game, "sack02c_3626", "bag03done", "ropesnap", 21);
    tether(game, "sack02d_3623", "bag04done", "ropesnap", 21);
    tether(game, "spikeandrope2_3615", "rope01done", "crush", 33);
    tether(game, "spikeandrope_3612", "rope02done", "crush", 33);

    game.clip("Burnerall_3619")
        .frame(1, waitFor(Release))
        .frame(2, when(isTrue(loose), parent().gotoAndPlay("liftoff"), stop), sound("burner"))
        .frame(80, gotoAndStop(1));

    game.clip("Balloonall_3611").frame(1, stop).frame(50, win(17)).frame(201, stop);
}

}  // namespace chinup::ep2
