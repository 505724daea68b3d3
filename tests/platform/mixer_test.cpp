/*
 * Starts 101 long-looping sounds and one unknown name on SDL's dummy audio driver, expecting the
 * known ones to overlap and stopAll to silence them.
 */
#include "platform/mixer.h"

#include <gtest/gtest.h>

namespace chinup {
namespace {

TEST(Mixer, PlaybacksAlwaysOverlapAndStopTogether) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer(CHINUP_SOUNDS);
    constexpr int endless = 100000;
    for (int i = 0; i < 100; ++i) mixer.play("pop", endless);
    mixer.play("squeak", endless);
    mixer.play("no such sound", 1);
    EXPECT_EQ(Mix_Playing(-1), 101);
    mixer.stopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace chinup
