// Locks: dials, tiles, rings and buttons that must all stand right at once. Each piece keeps a root
// flag true while it does, and the stage's watcher reads the flags.
#pragma once

#include <string>
#include <vector>

#include "root/game.h"

namespace chinup {

/// What the pieces of one lock have in common.
struct Lock {
    int frames;              ///< The length of a piece's timeline.
    std::vector<int> rests;  ///< The frames on which a piece stops, in order, beginning with 1.
    std::string sound;       ///< Heard at each turn.
};

/// A lock whose pieces have one frame for each position: `steppingLock(4, "screw")`.
inline Lock steppingLock(int positions, std::string sound) {
    return {positions, span(1, positions), std::move(sound)};
}

/// A release on its face plays the piece on to its next rest. The flag turns true as it sets off
/// towards `rightRest`, and false as it leaves. Returns the class, for any further scripts.
ClipClass lockPiece(Game& game, const Lock& lock, const std::string& className, const std::string& flag,
                    int rightRest);

/// One row of a lock's table.
struct LockPiece {
    std::string className;
    std::string flag;
    int rightRest;
};

/// Every piece of a lock, from its table.
void lockPieces(Game& game, const Lock& lock, const std::vector<LockPiece>& pieces);

}  // namespace chinup
