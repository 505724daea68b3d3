/*
 * Counts found eggs towards a hundred while two side chains open up more places to look. The rock
 * breaks four windows; the box's lock, solved in a close-up, opens the box, and the finaldoorkey
 * opens the closet. The stage's drop rules and its watcher tie the clips together, so the names
 * used there must match those in the helpers.
 */
#include "episodes/common/hunt.h"

namespace chinup::ep2 {
namespace {

void addEggs(Game& game) {
    game.clip("findall100_4198").frame(2, sound("gong")).frame(76, stop);

    find(game, "eastereggall01_4120", "chickentext");

    // The rock's drop rules keep it after each throw, so it has to be taken away here at the end.
    findCounter(game, "EGGStext_4183", 100, saveStage, celebrateHunt(16), takeAway("windowrock"));
}

void addHidingPlaces(Game& game) {
    hidingPlaces(game, {
                           {"coatall_4125", "curtains", 30},
                           {"curtainsall2_4197", "curtains", 34},
                           {"cupall2_4158", "fallin", 34},
                           {"cupboardoorall2_4152", "screw", 21},
                           {"cabinetdoorall_4165", "opendoor", 19},
                           {"boxall_4161", "fallin", 35},
                           {"topstairs_4176", "screech", 40},
                           {"cacrpetall_4170", "fallin", 47},
                           {"drawall_4190", "opendrawer", 31},
                       });

    // There is a trapdoor under the carpet, and the drawer shuts again.
    game.clip("cacrpetall_4170").frame(25, waitFor(Release, secondFace)).frame(26, sound("opendoor"));
    // Frame 31 is also the drawer's number in the table above; a second release there plays the
    // closing.
    game.clip("drawall_4190").frame(31, waitFor(Release, secondFace)).frame(32, sound("closedrawer"));
}

void addWindows(Game& game) {
    pickup(game, "rockall2_4116", giveNextTick("windowrock"));
    // The rock can be dropped on a broken window again: that plays from frame 21 to 22, which
    // steps back, so the glass stays broken.
    game.clip("windowglass2_4141").frames({1, 21}, stop).frame(2, sound("glassbreak")).frame(22, stepBack);
}

void addBox(Game& game, const CloseUp& box) {
    game.clip("boxkey_4186")
        .frame(1, stop, arm(Release, firstFace, box.open()))
        .frame(2, sound("unlock"))
        .frame(20, stop);

    lockPieces(game, steppingLock(4, "screw"),
               {{"buttonallfinal_4201", "boxpuzzlefinal01", 2},
                {"buttonallfinal2_4208", "boxpuzzlefinal02", 1},
                {"buttonallfinal3_4209", "boxpuzzlefinal03", 4},
                {"buttonallfinal4_4210", "boxpuzzlefinal04", 3}});
}

void addCloset(Game& game) {
    // The key moves on to frame 2, where it is given, only if objectup is false at the release.
    game.clip("keyobject2_4189")
        .frame(1, stop, arm(Release, firstFace, when(isFalse("objectup"), play)))
        .frame(2, stop, giveNextTick("finaldoorkey"));

    // Without the key the door rattles as far as frame 14 and returns to 1, so the frames beyond
    // are reached through the key's jump to open.
    prop(game, "doorclosetall_4111", "rattle")
        .frame(14, gotoAndStop(1))
        .frame(34, sound("opendoor"))
        .frames({18, 49}, stop);
}

}  // namespace

// A hundred eggs are hidden about the house. Some lie behind glass, which the rock breaks, and some in
// the closet, whose key is in the locked box.
void egghuntStage(Game& game) {
    std::vector<DropRule> drops;
    for (const char* window : {"window1", "window2", "window3", "window4"})
        drops.push_back(drop("windowrock", window).then(play).keeps());
    drops.push_back(drop("finaldoorkey", "door").then(gotoAndPlay("open")).usesUp());

    // The watcher clears boxpuzzlefinal04, one of its own four conditions, so that it does not
    // hold again on the next check. boxpuzzlefinal02 starts true, so the lock is solved once the
    // other three join it.
    const StageSetup house =
        stage(game, 2, 16)
            .clears({"boxpuzzlefinal01", "boxpuzzlefinal03", "boxpuzzlefinal04"})
            .sets("boxpuzzlefinal02")
            .watcher("TWKFinalBox", isTrue(numbered("boxpuzzlefinal##", 1, 4)), clear("boxpuzzlefinal04"),
                     the("box").play(), root().gotoAndStop("t2stage16continue"))
            .handler(drops);
    const CloseUp box =
        CloseUp(house, "twk2boxpuzzle", "t2stage16continue").leftBy("Backbuttonalltwkstage16_4200");

    addEggs(game);
    addHidingPlaces(game);
    addWindows(game);
    addBox(game, box);
    addCloset(game);
}

}  // namespace chinup::ep2
