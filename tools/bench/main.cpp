// Plays scripts with drawing on at 1920 x 1080 and prints what the frames cost.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <utility>

#include "playtest/interpreter.h"

using namespace chinup;

namespace {

double milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// As in the game's window: between frames it reads ahead until this long before the next tick.
constexpr double millisecondsPerTick = 1000.0 / ticksPerSecond;
constexpr double timeToSpare = 8;

void forgetPeakMemory() { std::ofstream("/proc/self/clear_refs") << 5; }

double peakMebibytes() {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmHWM:") status >> kibibytes;
    return kibibytes / 1024;
}

/// A frame is the pointer events since the last one, a tick and the drawing; not the reading ahead that
/// follows it in time that the game would otherwise spend waiting for the next tick. One on which the root
/// has moved is the entry into a scene. The way of `menu` and `enter` through the menus is not counted:
/// the intro and the menus are timed by scripts of their own.
class Stopwatch {
public:
    void time(Session& session, Session::Moment moment, const std::function<void()>& work) {
        const double start = milliseconds();
        work();
        if (moment != Session::Moment::Pointer) camera_.look(session.game().player());
        spent_ += milliseconds() - start;
        if (moment == Session::Moment::Pointer) return;

        // What the game does between frames, in the time left before the next tick.
        const double frameStart = milliseconds() - spent_;
        camera_.prepare(session.game().player(),
                        [&] { return milliseconds() - frameStart + timeToSpare < millisecondsPerTick; });

        const int rootFrame = session.game().root().currentFrame();
        const bool entered = std::exchange(rootFrame_, rootFrame) != rootFrame;
        const double spent = std::exchange(spent_, 0);
        if (session.travelling || moment == Session::Moment::Launch) return;
        if (entered)
            longestEntry_ = std::max(longestEntry_, spent);
        else
            frames_.push_back(spent);
    }

    void print(const std::string& script) {
        std::ranges::sort(frames_);
        const auto percentile = [&](size_t percent) {
            return frames_.empty() ? 0 : frames_[(frames_.size() - 1) * percent / 100];
        };
        std::printf("%8.1f %9.2f %7.2f %8.1f %7zu %8.0f  %s\n", longestEntry_, percentile(50), percentile(99),
                    percentile(100), frames_.size(), peakMebibytes(), script.c_str());
    }

private:
    Camera camera_{1920, 1080};
    std::vector<double> frames_;
    double spent_ = 0;
    double longestEntry_ = 0;
    int rootFrame_ = 0;
};

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 2) throw Failure("usage: bench SCRIPT...");
    const auto library = openBuiltLibrary();
    std::puts("entry ms median ms  p99 ms worst ms  frames peak MiB");
    for (const std::string& script : Words(argv + 1, argv + argc)) {
        forgetPeakMemory();
        Stopwatch stopwatch;
        Session session(*library, std::bind_front(&Stopwatch::time, &stopwatch));
        Interpreter(session).play(readScript(script));
        stopwatch.print(script);
    }
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
