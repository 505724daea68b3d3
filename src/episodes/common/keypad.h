// A keypad takes four presses, and opens if none of them was on a wrong key. Which keys are right
// is said where it is placed: see content/common/keypad.svg.
#pragma once

#include "episodes/common/words.h"

namespace chinup {

/// True once the current entry holds a wrong key. A keypad's stage clears it.
inline constexpr const char* wrongKeyPressed = "keypad2numberwrong";

/// What becomes of the input while a display decides.
enum class Refusal {
    LocksInput,      ///< The keys rest while a wrong entry is refused.
    LeavesKeysLive,  ///< The keys stay live, and a press halts the verdict where it is.
    /// The keys rest through either verdict, so that a fifth press cannot halt the right one; and a
    /// display shown afresh forgets a wrong key left behind on an earlier visit.
    LocksBothRuns,
};

/// The right key and the wrong key, which all keypads share.
void addKeypadKeys(Game& game);

/// The display of one keypad, and what it does once it has accepted an entry.
void keypadDisplay(Game& game, const std::string& className, Refusal refusal, Step opened);

}  // namespace chinup
