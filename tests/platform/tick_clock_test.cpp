/*
 * Feeds a clock made-up moments instead of real time. Wake-ups 7 ms apart for 70 s must yield
 * exactly 2100 ticks.
 */
#include "platform/tick_clock.h"

#include <gtest/gtest.h>

namespace chinup {
namespace {

using namespace std::chrono_literals;

TEST(TickClock, KeepsThirtyASecondAndLetsAStallGo) {
    TickClock::Clock::time_point now;
    TickClock clock(now);
    int ticks = 0;
    for (int wakeUps = 0; wakeUps < 10000; ++wakeUps) ticks += clock.takeDue(now += 7ms);
    EXPECT_EQ(ticks, 70 * 30);

    // Five seconds hold 150 ticks, but one call hands out three and drops the rest.
    EXPECT_EQ(clock.takeDue(now += 5s), 3);
    EXPECT_EQ(clock.takeDue(now), 0);
    EXPECT_LT(clock.nextTick() - now, 34ms);
    EXPECT_EQ(clock.takeDue(clock.nextTick()), 1);
}

}  // namespace
}  // namespace chinup
