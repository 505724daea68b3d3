#include "episodes/common/keypad.h"

namespace chinup::ep1 {

// The missing teddy is in the safe, and the detective has pinned up the four digits that open it.
void safeStage(Game& game) {
    stage(game, 1, 14).clears(wrongKeyPressed);

    keypadDisplay(game, "numebrsKEYPADSAFE_4464", Refusal::LeavesKeysLive,
                  steps(the("safe").play(), set("busy")));

    idleProp(game, "safeall_4459", "unlock").frame(50, win(15), stop);
}

}  // namespace chinup::ep1
