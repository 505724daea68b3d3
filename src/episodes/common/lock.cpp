/*
 * Builds the clips of a lock's pieces, each with a flag of its own. The flag changes on the first
 * frame after a rest, so it leads the turn instead of following it.
 */
#include "episodes/common/lock.h"

#include <algorithm>
#include <stdexcept>

#include "episodes/common/words.h"

namespace chinup {

ClipClass lockPiece(Game& game, const Lock& lock, const std::string& className, const std::string& flag,
                    int rightRest) {
    const auto right = std::ranges::find(lock.rests, rightRest);
    if (right == lock.rests.end()) throw std::invalid_argument(className + " can never stand right");
    // The rests form a ring. With 4 frames, rests 1 to 4 and rightRest 1, the rest before is 4, so
    // frame 4 % 4 + 1 = 1 sets the flag and frame 2 clears it.
    const int restBefore = right == lock.rests.begin() ? lock.rests.back() : *std::prev(right);
    const auto frameAfter = [&](int frame) { return frame % lock.frames + 1; };

    return game.clip(className)
        .frames(lock.rests, stop)
        .frame(1, arm(Release, firstFace, sound(lock.sound), play))
        .frame(frameAfter(restBefore), set(flag))
        .frame(frameAfter(rightRest), clear(flag));
}

void lockPieces(Game& game, const Lock& lock, const std::vector<LockPiece>& pieces) {
    for (const auto& [className, flag, rightRest] : pieces) lockPiece(game, lock, className, flag, rightRest);
}

}  // namespace chinup
