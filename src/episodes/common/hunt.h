// The hunts that end episodes 2 to 5: things hidden all over a scene, and a counter of the finds.
#pragma once

#include "episodes/common/words.h"

namespace chinup {

/// A FindCounter, which each find steps on. A find that lands in the same tick as the last one
/// pushes it past the goal; it steps back, and the winning steps do not run again.
void findCounter(Game& game, const std::string& className, int goal, auto... winningSteps) {
    counter(game, className, goal, std::move(winningSteps)...);
    game.clip(className).frame(goal + 2, stop, stepBack);
}

/// One find of a hunt: a release on it, while nothing is busy, pops it into the counter.
inline void find(Game& game, const std::string& className, const std::string& counter) {
    game.clip(className)
        .frame(1, stop, arm(Release, firstFace, when(isFalse("objectup"), sound("pop"), play)))
        .frame(2, stop, the(counter).nextFrame());
}

/// A find that chimes as it is counted. Any release takes it, even one that ends a drag.
inline void chimingFind(Game& game, const std::string& className, const std::string& counter) {
    game.clip(className).frame(1, waitFor(Release)).frame(2, stop, sound("ding2"), the(counter).nextFrame());
}

/// A hiding place of a hunt: it opens at a release, with its noise, and rests open on frame `open`.
struct HidingPlace {
    const char* className;
    const char* noise;
    int open;
};
inline void hidingPlaces(Game& game, std::initializer_list<HidingPlace> places) {
    for (const auto& [className, noise, open] : places) prop(game, className, noise).frame(open, stop);
}

/// The winning steps that all hunts share. The banner comes up a tick later, so the scene is locked here.
inline Step celebrateHunt(int happyMood) {
    return steps(finalBanner().play(), set("busy"), monkeyMood().gotoAndPlay(happyMood));
}

}  // namespace chinup
