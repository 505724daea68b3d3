#include "episodes/common/words.h"

namespace chinup::ep3 {

// A set of painted dolls on the bedroom windowsill, one inside the other. Open each in turn; the
// smallest holds a prize.
void dollsStage(Game& game) {
    stage(game, 3, 2);

    // Opened, a doll sends the set on to the next one, which the set then holds in front.
    game.clip("russiandoll01_2805")
        .frame(1, waitFor(Release))
        .frame(2, sound("poptube"))
        .frame(60, parent().play())
        .frame(61, stop);

    game.clip("russiandollfinal_2810")
        .frame(1, waitFor(Release))
        .frame(2, sound("poptube"))
        .frame(60, stop, win(3));
}

}  // namespace chinup::ep3
