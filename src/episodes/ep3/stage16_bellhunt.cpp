#include "episodes/common/hunt.h"

namespace chinup::ep3 {
namespace {

// Eighty bells win the episode. A bell sits on the stage itself or one, two or three clips down.
void addBells(Game& game) {
    for (const char* bell : {"Bellall2_3482", "Bellall2X2_3503", "Bellall2X3_3496", "Bellall2X4_3530"})
        find(game, bell, "belltext");
    findCounter(game, "BELLStext_3605", 80, celebrateHunt(16), saveStage);
}

void addItems(Game& game) {
    pickup(game, "knobpickup_3518", giveNextTick("fireknob"));
    pickup(game, "crowbarpickup_3516", giveNextTick("woodcrowbar"));
    pickup(game, "coinpickup2_3560", giveNextTick("screwcoin"));
    pickup(game, "housekeypickupall_3523", giveNextTick("lastclosetkey"));
    pickup(game, "sledgepickup_3576", giveNextTick("sledge"));
}

// Cupboards, blinds and doors that open once and stay open.
void addHidingPlaces(Game& game) {
    hidingPlaces(game, {
                           {"blindsall_3486", "opendrawer", 40},
                           {"windowup_3492", "opendrawer", 34},
                           {"cab02_3505", "opendrawer", 20},
                           {"carpetmove_3521", "snowthump", 30},
                           {"cabdoor_3546", "openfridge", 15},
                           {"doorbackfinal_3513", "opendoor", 17},
                       });
    // The fire button drops a coin down the chimney.
    prop(game, "firebuttonall_3554", "buttonpress").frame(15, sound("coinfalls")).frame(25, stop);

    // The tree is pushed aside and back as often as the player likes; the drawer opens and shuts.
    prop(game, "xmastreemove_3532", "unscrew")
        .frame(30, waitFor(Release))
        .frame(31, sound("unscrew"))
        .frame(60, gotoAndStop(1));
    game.clip("drawall_3527")
        .frame(1, stop, arm(Release, firstFace, sound("opendrawer"), play))
        .frame(31, stop, arm(Release, secondFace, sound("opendrawer"), play));
}

// The knob screwed into the hole is a button that slides the cabinet aside, and back.
void addCabinet(Game& game) {
    game.clip("ornahole_3552")
        .frame(1, stop)
        .frame(2, sound("screw"))
        .frame(3, waitFor(Release))
        .frame(4, sound("buttonclunk"))
        .frame(13, the("cabinet").play())
        .frame(22, gotoAndStop(3));
    game.clip("Cabinetallfinalmove_3541").frames({1, 44}, stop).frame(91, gotoAndStop(1));
    // The lid counts as open the moment the crowbar bites, so it is prised only once.
    game.clip("liddd_3542")
        .frame(1, stop)
        .frame(2, set("metalliddone"))
        .frame(3, sound("lidmove"))
        .frame(26, stop);
}

void addBoardsAndPictures(Game& game) {
    const struct {
        const char* className;
        int last;
        const char* done;
    } planks[] = {
        {"plank1_3569", 32, "plank01done"},
        {"plank02_3572", 33, "plank02done"},
        {"plank03_3574", 39, "plank03done"},
    };
    for (const auto& [className, last, done] : planks)
        idleProp(game, className, "crate").frame(last, stop, set(done));
    for (const auto& [className, done] :
         {std::pair{"picscrew_3561", "pic01done"}, {"picscrew02_3567", "pic02done"}})
        idleProp(game, className, "unscrew").frame(25, sound("fallin")).frame(40, stop, set(done));
}

// The closet rattles until its key comes; the lamp, pulled down, cracks the ceiling, which the sledge
// brings down.
void addClosetAndLamp(Game& game) {
    game.clip("doorfinal_3509")
        .frame(1, stop, arm(Release, firstFace, sound("rattle"), play))
        .frame(10, gotoAndStop(1))
        .frame(20, sound("unlock"))
        .frame(36, stop);
    game.clip("lampall_3577")
        .frame(1, waitFor(Release))
        .frame(3, sound("crackingshort"))
        .frame(29, set("lamppulled"))
        .frame(53, gotoAndPlay("loop"))
        .frame(58, sound("fallin"))
        .frame(82, stop);
    game.clip("ceiling_3582").frame(1, stop).frame(2, stop, parent().gotoAndPlay("fall"), sound("crash"));
    game.clip("lamp2_3581").frame(2, sound("electricitybreak")).frame(8, stop);
}

}  // namespace

// The last house of the village: its bells are hidden all about the room, behind boards, pictures,
// a sliding cabinet and a ceiling that the lamp has cracked, and eighty of them end the episode. Each
// item opens the way to the next.
void bellhuntStage(Game& game) {
    stage(game, 3, 16)
        .clears({"lamppulled", "object_fireknobup", "object_woodcrowbarup", "object_screwcoinup",
                 "object_lastclosetkeyup", "plank01done", "plank02done", "plank03done", "pic01done",
                 "pic02done", "metalliddone", "object_sledgeup", "objectup"})
        .handler({
            drop("fireknob", "hole").then(gotoAndPlay(2)).usesUp(),
            drop("woodcrowbar", "plank01").when(isFalse("plank01done")).then(gotoAndPlay(2)).keeps(),
            drop("woodcrowbar", "plank02").when(isFalse("plank02done")).then(gotoAndPlay(2)).keeps(),
            drop("woodcrowbar", "plank03").when(isFalse("plank03done")).then(gotoAndPlay(2)).keeps(),
            drop("screwcoin", "pic01").when(isFalse("pic01done")).then(gotoAndPlay(2)).keeps(),
            drop("screwcoin", "pic02").when(isFalse("pic02done")).then(gotoAndPlay(2)).keeps(),
            drop("lastclosetkey", "closetdoor").then(gotoAndPlay("open")).usesUp(),
            drop("woodcrowbar", "cabinet")
                .when(isFalse("metalliddone"))
                .then(child("lid").gotoAndPlay(2))
                .keeps(),
            drop("sledge", "lamp").when(isTrue("lamppulled")).then(child("ceiling").gotoAndStop(2)).usesUp(),
        });

    addBells(game);
    addItems(game);
    addHidingPlaces(game);
    addCabinet(game);
    addBoardsAndPictures(game);
    addClosetAndLamp(game);
}

}  // namespace chinup::ep3
