// Turns real time into ticks.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "runtime/player.h"

namespace chinup {

class TickClock {
public:
    using Clock = std::chrono::steady_clock;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, ticksPerSecond>>;
    /// After a stall, the time beyond this many ticks is let go.
    static constexpr Ticks longestCatchUp{3};

    explicit TickClock(Clock::time_point start) : start_(start) {}

    Clock::time_point nextTick() const {
        return start_ + std::chrono::ceil<Clock::duration>(taken_ + Ticks(1));
    }

    /// How many ticks to run now.
    int takeDue(Clock::time_point now) {
        const Ticks due = std::chrono::floor<Ticks>(now - start_) - taken_;
        taken_ += due;
        return static_cast<int>(std::min(due, longestCatchUp).count());
    }

private:
    Clock::time_point start_;
    Ticks taken_{0};
};

}  // namespace chinup
