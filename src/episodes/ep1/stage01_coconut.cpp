#include "episodes/common/words.h"

namespace chinup::ep1 {

// Shake the palm until a coconut falls, then cut it open with the knife.
void coconutStage(Game& game) {
    stage(game, 1, 1)
        .clears("coconutdown")
        .handler({drop("cocoknife", "coconuttree")
                      .when(isTrue("coconutdown"))
                      .then(gotoAndPlay("cutcoconut"))
                      .usesUp()});

    pickup(game, "knifeall_4219", give("cocoknife"));

    prop(game, "coconuts_4215", "branchrustle")
        .frame(19, sound("fallin"))
        .frame("ready", set("coconutdown"), waitFor(Release, secondFace))
        // Bare hands only bounce off the shell.
        .frame(51, sound("crush"))
        .frame(64, gotoAndPlay("ready"))
        .frame("cutcoconut", sound("cutcoco"))
        .frame(115, stop, win(2));
}

}  // namespace chinup::ep1
