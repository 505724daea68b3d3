/*
 * Drives a session with random pointer events, a turn of them before each tick. One seeded
 * generator makes all the choices, while the button's state and the current pause carry over from
 * frame to frame. Targets come from the clips that listen at that moment, less those that lead off
 * the screen, and the pointer is moved away if a press or release would still land on one of
 * these.
 */
#include "playtest/fidget.h"

#include <cmath>
#include <random>
#include <utility>

#include "playtest/aim.h"

namespace chinup {
namespace {

bool leavesTheScreen(Clip clip) {
    static const std::set<std::string> listeners{"goThere", "gotoStage01", "Gotomenu", "playmenu", "exitApp"};
    // Ancestors count too, so a clip without listeners inside such a control is also kept off.
    for (; clip; clip = clip.parent())
        for (const std::string& name : clip.listenerNames())
            if (listeners.contains(name)) return true;
    return false;
}

void collectListening(const Clip& holder, std::vector<Clip>& found) {
    for (const Clip& clip : holder.children()) {
        if (!clip.listenerNames().empty() && !leavesTheScreen(clip)) found.push_back(clip);
        collectListening(clip, found);
    }
}

class Child {
public:
    Child(Session& session, unsigned seed)
        : session_(session), player_(session.game().player()), random_(seed) {}

    /// What happens between two frames: often nothing, at times several things at once.
    void act() {
        // The pause is counted in frames. After a turn it is mostly 0 to 2, but one time in twelve
        // it is drawn from 0 to 39.
        if (pause_-- > 0) return;
        do {
            switch (below(8)) {
                case 0:
                    wander();
                    break;
                case 1:
                    down_ ? release() : press();
                    break;
                case 2:
                case 3:
                    release(), wander(), press(), release();
                    break;  // A tap.
                case 4:
                    release(), press(), release();
                    break;  // The same spot again.
                default:
                    down_ ? (wander(), release()) : (wander(), press());  // Half of a drag.
            }
        } while (below(6) == 0);
        pause_ = below(12) == 0 ? below(40) : below(3);
    }

    void release() {
        // Without a press there is nothing to release, so callers need not check.
        if (!std::exchange(down_, false)) return;
        keepOffTheExits();
        session_.release();
    }

private:
    // The standard fixes the output of mt19937 but not that of its distributions, so a plain
    // remainder keeps runs alike across libraries. The limit must not be 0.
    int below(size_t limit) { return static_cast<int>(random_() % limit); }

    void wander() {
        std::vector<Clip> listening;
        collectListening(player_.root(), listening);
        std::optional<Point> point;
        // One time in six, or when nothing listens or the chosen clip has no reach, the pointer
        // goes anywhere on the stage or a little beyond it.
        if (!listening.empty() && below(6) > 0)
            point = somewhereIn(player_.displayList().reachOf(listening[below(listening.size())]));
        session_.move(point ? *point : *somewhereIn(stageBox.grown(20)));
    }

    std::optional<Point> somewhereIn(const Box& box) {
        if (box.empty()) return std::nullopt;
        // The mean of two draws gathers around 0.5, so points near the middle of the box come up
        // more often than its edges.
        const auto nearTheMiddle = [&] { return (below(101) + below(101)) / 200.0; };
        return Point{std::lerp(box.left, box.right, nearTheMiddle()),
                     std::lerp(box.top, box.bottom, nearTheMiddle())};
    }

    void press() {
        keepOffTheExits();
        session_.press();
        down_ = true;
    }

    void keepOffTheExits() {
        // Checked at the moment of the event, because the screen may have changed under a resting
        // pointer.
        if (leavesTheScreen(player_.displayList().clipAt(player_.pointer())))
            session_.move(aimNowhere(player_.displayList()));
    }

    Session& session_;
    Player& player_;
    std::mt19937 random_;
    bool down_ = false;
    int pause_ = 0;
};

}  // namespace

void fidget(Session& session, unsigned seed, int frames) {
    Child child(session, seed);
    for (int frame = 1; frame <= frames; ++frame) {
        child.act();
        // The run does not end with the button held down.
        if (frame == frames) child.release();
        session.tick();
    }
}

}  // namespace chinup
