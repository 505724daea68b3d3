#include "episodes/common/words.h"

namespace chinup::ep4 {

// The crows are eating the pumpkin field below the castle, and the monkey's pumpkin is next. Find the
// five parts of a scarecrow about the field and build it in the dug patch: the stick first, then the
// rake for arms, the pumpkin for a head and the sack for a coat, and the straw hat once it has a head.
// A finished scarecrow sends the crows off.
void scarecrowStage(Game& game) {
    const Names parts = {"stickin", "rakeon", "pumpkinon", "sackon", "strawhaton"};
    stage(game, 4, 4)
        .clears(parts)
        .watcher("TWKStrawman", isTrue(parts), the("crows").play(), clear("strawhaton"))
        .handler(
            {drop("crowrake", "scarecrow").when(isTrue("stickin")).then(child("rake").play()).usesUp(),
             drop("strawstick", "scarecrow").when(isFalse("stickin")).then(play).usesUp(),
             drop("strawhat", "scarecrow").when(isTrue("pumpkinon")).then(child("strawhat").play()).usesUp(),
             drop("pumpkin", "scarecrow").when(isTrue("stickin")).then(child("pumpkin").play()).usesUp(),
             drop("sack", "scarecrow").when(isTrue("stickin")).then(child("sack").play()).usesUp()});

    pickup(game, "rakeall_1835", give("crowrake"));
    pickup(game, "stickall_1851", give("strawstick"));
    pickup(game, "strawhatall_1836", give("strawhat"));
    pickup(game, "sackall_1834", give("sack"));
    // The pumpkin grows on its vine, and only the pumpkin itself is picked.
    game.clip("pumpkinpickup2_1852").frame(1, stop).frame(2, stop, give("pumpkin"));
    game.clip("pumpkinbut_1853").frame(1, stop, arm(Release, firstFace, parent().play()));

    game.clip("scarecrowall_1825")
        .frame(1, stop)
        .frame(2, set("stickin"))
        .frame(6, sound("crush"))
        .frame(16, stop);
    struct Part {
        const char* className;
        const char* flag;
        int rest;
    };
    for (const Part& part : {Part{"rakeon_1827", "rakeon", 12}, Part{"pumpkinon_1828", "pumpkinon", 13},
                             Part{"sackon_1830", "sackon", 13}, Part{"strawhaton_1831", "strawhaton", 12}})
        idleProp(game, part.className, "splat").frame(2, set(part.flag)).frame(part.rest, stop);

    // The crows take fright and flap off over the field, cawing as they go.
    game.clip("treestrawall_1837")
        .frame(1, stop)
        .frames({3, 21, 45, 63, 91, 109}, sound("wingflap1"))
        .frames({13, 55, 101}, sound("wingflap2"))
        .frames({3, 29, 45, 71, 91, 117}, sound("crowfade"))
        .frame(140, stop, win(5));
}

}  // namespace chinup::ep4
