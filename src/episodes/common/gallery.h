// The shooting galleries: a gun that shows each shot, targets that fall to a press, and a counter of
// the hits. The stage says when the gun is loaded, and what its targets do once they are down.
#pragma once

#include "episodes/common/words.h"

namespace chinup {

struct Gallery {
    /// Whether a shot can be fired now, besides nothing being busy.
    Condition loaded;
    Target gun = the("rifleonscreen");
    /// How many frames a shot shows for. A quick one keeps up with a child who taps fast.
    int shotFrames = 6;

    /// The gun shows a shot, if it is loaded and nothing is busy.
    Step shoot() const { return when(notBusy() && loaded, gun.play()); }
    /// A press on the scene around the targets: a shot that hits nothing.
    Step missesOn(Target area, PointerEvent event, const std::string& handler) const {
        return listen(std::move(area), event, handler, shoot());
    }

    /// The gun's frames: it waits raised on frame 2, shows a shot from frame 3 and is back on 2 after
    /// `shotFrames`. Lowered, from its label "out", it rests on frame 20.
    ClipClass gunClass(Game& game, const std::string& className, Step onRaising = steps()) const {
        return game.clip(className)
            .frame(1, stop)
            .frame(2, stop, std::move(onRaising))
            .frame(3, sound("gun"))
            .frame(3 + shotFrames, gotoAndStop(2))
            .frame(20, stop);
    }

    /// A target that a press knocks over while the gun is loaded. What it does once hit is the stage's.
    ClipClass target(Game& game, const std::string& className) const {
        return game.clip(className).frame(1, stop, arm(Press, firstFace, when(loaded, gun.play(), play)));
    }

    /// Each hit steps the counter on by a frame, so two hits in one tick count two. The last hit
    /// lowers the gun and runs the steps, once.
    void hitCounter(Game& game, const std::string& className, int goal, auto... atGoal) const {
        counter(game, className, goal, std::move(atGoal)..., gun.gotoAndPlay("out"));
    }
};

}  // namespace chinup
