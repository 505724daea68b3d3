// The railway of the snowy valley is a puzzle only if its plan is fair: the test reads the plan from the
// game itself, frame by frame and lever by lever, then rides it under every setting of the twelve levers.
#include <fstream>
#include <map>
#include <set>

#include "fixture.h"
#include "playtest/interpreter.h"

namespace chinup {
namespace {

constexpr int lastFrame = 1576;
const char* const flags[] = {"turn01left",  "turn02right", "turn03left",  "turn04right",
                             "turn05right", "turn06left",  "turn07left",  "turn08right",
                             "turn09right", "turn10right", "turn11right", "turn12right"};

Clip findByClass(const Clip& clip, const std::string& className) {
    if (clip.className() == className) return clip;
    for (const Clip& child : clip.children())
        if (Clip found = findByClass(child, className)) return found;
    return {};
}

struct Plan {
    std::map<int, int> jumps;                   // on reaching the frame, the train goes on from another
    std::map<int, std::pair<int, int>> points;  // frame of a test: lever, and where it leads
    std::set<int> restingTrue;                  // the levers whose rest sends the train down the branch
};

struct Ride {
    bool won = false;
    int ticks = 0;
    std::set<int> seen;
    std::set<int> loop;  // the frames that come round again, if it never arrives
};

Ride ride(const Plan& plan, unsigned levers) {
    Ride ride;
    std::map<int, int> firstTickAt;
    std::vector<int> route;
    int frame = 2;
    for (;;) {
        const int reached = frame;  // the frame of a test or a jump, which the train passes
        if (auto jump = plan.jumps.find(frame); jump != plan.jumps.end()) frame = jump->second;
        if (auto test = plan.points.find(frame);
            test != plan.points.end() && (levers >> test->second.first & 1))
            frame = test->second.second;
        ride.seen.insert({reached, frame});
        if (frame == lastFrame) return ride.won = true, ride;
        if (auto again = firstTickAt.find(frame); again != firstTickAt.end()) {
            ride.loop.insert(route.begin() + again->second, route.end());
            return ride;
        }
        firstTickAt[frame] = static_cast<int>(route.size());
        route.insert(route.end(), {reached, frame});
        ++frame, ++ride.ticks;
    }
}

TEST(TrainPlan, EverySettingRidesAFairRailway) {
    const auto content = openBuiltLibrary();
    Session session(*content, {});
    std::ofstream(testing::TempDir() + "enter.play") << "enter 3 12\n";
    Interpreter(session).play(readScript(testing::TempDir() + "enter.play"));
    const Clip root = session.game().root();
    const Clip train = findByClass(root, "TRAINALL_3278");
    ASSERT_TRUE(train);

    Plan plan;
    for (int lever = 0; lever < 12; ++lever)
        if (root.flag(flags[lever]) == true) plan.restingTrue.insert(lever);
    const auto landing = [&](int frame, int leverSet) {
        for (int lever = 0; lever < 12; ++lever) root.setFlag(flags[lever], lever == leverSet);
        train.gotoAndStop(1);  // A jump to the frame shown would run nothing.
        train.gotoAndStop(frame);
        return train.currentFrame();
    };
    for (int frame = 2; frame < lastFrame; ++frame) {
        if (const int landed = landing(frame, -1); landed != frame) plan.jumps[frame] = landed;
        for (int lever = 0; lever < 12; ++lever)
            if (const int landed = landing(frame, lever); landed != frame && !plan.jumps.contains(frame))
                plan.points[frame] = {lever, landed};
    }
    ASSERT_EQ(plan.jumps.size(), 15u);
    ASSERT_EQ(plan.points.size(), 12u);

    unsigned rests = 0;
    for (int lever : plan.restingTrue) rests |= 1u << lever;
    int wins = 0, shortest = lastFrame * 4;
    unsigned quickest = 0;
    std::set<int> reached;
    for (unsigned levers = 0; levers < 4096; ++levers) {
        const Ride result = ride(plan, levers);
        reached.insert(result.seen.begin(), result.seen.end());
        if (result.won) {
            ++wins;
            if (result.ticks < shortest) shortest = result.ticks, quickest = levers ^ rests;
        } else {
            EXPECT_TRUE(result.loop.contains(120)) << "a loop that no lever opens, levers " << levers;
        }
        for (int decoy : {5, 6, 8}) {
            EXPECT_EQ(result.won, ride(plan, levers ^ (1u << (decoy - 1))).won) << "lever " << decoy;
        }
    }
    EXPECT_EQ(wins, 24);
    EXPECT_EQ(shortest, 685);
    // Flipped from where they rest: levers 1, 4, 9, 10, 11 and 12.
    EXPECT_EQ(quickest, 1u << 0 | 1u << 3 | 1u << 8 | 1u << 9 | 1u << 10 | 1u << 11);
    for (int frame = 2; frame <= lastFrame; ++frame) EXPECT_TRUE(reached.contains(frame)) << frame;
}

}  // namespace
}  // namespace chinup
