/*
 * Wires a stage in which dropped items, clicked props and named flags drive one another's
 * timelines. A drop rule plays a clip or sets a flag; later frames of that clip set further flags
 * or play their parent, and a watcher joins the statue's flags. The bell tower keeps its own lock,
 * where a bell first names itself in a shared flag and then moves the lock on. Bananas are counted
 * apart from the puzzles, by stepping a counter clip.
 */
#include "episodes/common/hunt.h"

namespace chinup::ep5 {
namespace {

// Each banana found moves the counter clip on by one frame, so this has to agree with the bananas
// placed in the scene.
constexpr int bananasToWin = 80;

struct Bell {
    const char* className;
    const char* flag;
    const char* sound;
    // The frame at which the bell returns to frame 1 and waits for a release again; it differs
    // from bell to bell.
    int backAt;
};
const Bell bells[] = {{"bellalllow_1669", "bell01", "belllow", 50},
                      {"bellallmid_1668", "bell02", "bellmid", 49},
                      {"bellallcopy3_1665", "bell03", "bellhigh", 52}};
// At most one of these is set after a ring, as setOnly is given the whole list. The stage clears
// them too: a bell01 left set would start the lock without a ring.
const Names bellFlags = {"bell01", "bell02", "bell03"};

// Low, middle, high, high, middle, low: the tune carved on the tower, rung one bell at a time.
void addBellLock(Game& game) {
    // The flag is set on frame 2 and the parent played on frame 3, so the lock finds the new flag
    // when it checks. The play call moves the lock, not a change of flag, which is why the same
    // bell can count twice running, as the tune needs.
    for (const Bell& bell : bells)
        game.clip(bell.className)
            .frame(1, waitFor(Release))
            .frame(2, setOnly(bell.flag, bellFlags), sound(bell.sound))
            .frame(3, parent().play())
            .frame(bell.backAt, gotoAndStop(1));
    const char* const tune[] = {"bell01", "bell02", "bell03", "bell03", "bell02", "bell01"};
    ClipClass lock = game.clip("churchbellss_1664");
    // A wrong ring with the low bell starts the tune again at once.
    lock.frame(1, stop, when(isTrue("bell01"), play));
    for (int step = 0; step < 6; ++step) {
        // Frame 1 is the lock at rest, so step 0 is checked on frame 2 and step 5 on frame 7.
        const int frame = step + 2;
        // The first five right notes stop and wait for the next bell; the sixth plays on into the
        // opening at frame 8.
        const Step right = step < 5 ? Step(stop) : Step(play);
        lock.frame(frame, either(isTrue(tune[step]), right, gotoAndStop(1)));
    }
    // A bell rung after the opening still plays its parent, which moves from 59 to 60 and is
    // handled there by stepBack.
    lock.frame(8, sound("wheelsqueal")).frame(48, sound("unscrew")).frame(59, stop).frame(60, stepBack);
}

}  // namespace

// The last temple square, and eighty bananas hidden all over it: behind shutters, in the barn, behind
// the church gate, in the bell tower and under the monkey statue. Its puzzles open the places.
void bananahuntStage(Game& game) {
    const Names gems = numbered("gem##done", 1, 4);
    // The barrel takes the cloth first, which sets clothready, and then the lit candle. That rule
    // keeps the candle because the barn door takes it too, once lockstick has set barndooropen.
    std::vector<DropRule> rules{
        drop("barnkey", "door").then(gotoAndPlay("open")).usesUp(),
        drop("finalcandle2", "candle").usesUp().then(give("finalcandle2lit")),
        drop("finalcloth", "barrel").then(gotoAndStop("ready"), set("clothready")).usesUp(),
        drop("finalcandle2lit", "barrel").when(isTrue("clothready")).then(play).keeps(),
        drop("finalcandle2lit", "barndoor").when(isTrue("barndooropen")).then(child("barn").play()).usesUp(),
        drop("lockstick", "barndoor")
            .then(child("padlock").gotoAndPlay("open"), set("barndooropen"))
            .usesUp(),
    };
    // Each gem fits its own hole: gem02 plays monkeystatue.gemhole02. Item::named is needed
    // because the name is put together at run time, and Item's other public constructor takes
    // compile-time names.
    for (int n = 1; n <= 4; ++n)
        rules.push_back(drop(Item::named(numbered("gem##", n)), "monkeystatue")
                            .then(child(numbered("monkeystatue.gemhole##", n)).play())
                            .usesUp());
    // The drop sets no flag itself; statuebananadone is set by statuetoppart_1682 when its
    // animation ends.
    rules.push_back(
        drop("bananaornament", "monkeystatue").then(child("monkeystatue").gotoAndPlay("done")).usesUp());
    rules.push_back(drop("doorknocker", "gate").then(child("gate").play()).usesUp());

    // The watcher clears gem04done as it fires, which makes its own condition false again, so the
    // statue is not told to play over and over.
    stage(game, 5, 16)
        .clears(bellFlags)
        .clears({"statuebananadone", "clothready", "barndooropen"})
        .clears(gems)
        .watcher("TWKStatue", isTrue("statuebananadone") && isTrue(gems), the("monkeystatue").play(),
                 clear("gem04done"))
        .handler(rules);

    const std::pair<const char*, const char*> pickups[] = {
        {"statuebananapickup_1637", "bananaornament"},
        {"clothpickup_1680", "finalcloth"},
        {"candlepickup_1699", "finalcandle2"},
        {"knockerpickup_1641", "doorknocker"},
        {"keypickupfinal_1661", "barnkey"},
        {"lockpickpickup_1704", "lockstick"},
        {"gem01pickup_1694", "gem01"},
        {"gem02pickup_1642", "gem02"},
        {"gem03pickup_1677", "gem03"},
        {"gem04pickup_1702", "gem04"},
    };
    // These names are checked while the stage is being set up: Item::named throws on one that is
    // not in itemNames.
    for (const auto& [className, item] : pickups) pickup(game, className, giveNextTick(Item::named(item)));

    // The barn: its padlock rattles until picked; then the door swings open, and the candle lights the barn.
    game.clip("padlockall_1627")
        .frame(1, stop)
        .frame(2, sound("rattle"))
        .frame(17, gotoAndStop(1))
        .frame(20, sound("unlock"))
        .frame(31, stop, parent().play());
    // A release on the shut door plays the padlock, which turns back at frame 17. The lockstick
    // sends it to "open" instead, and at its frame 31 it plays the door on to 42.
    game.clip("sheddoor_1625")
        .frame(1, stop, arm(Release, firstFace, child("padlock").play()))
        .frame(2, sound("unlock"))
        .frame(42, stop);
    lockedProp(game, "doorbuildrigh_1691", 15, 30, 43);

    prop(game, "churchgate_1673", "rattle")
        .frame(21, gotoAndStop(1))
        .frame(29, waitFor(Release, secondFace))
        .frame(30, sound("lidmove"))
        .frame(50, stop);
    game.clip("gate0111_1674")
        .frame(1, stop)
        .frames({2, 16, 31, 45}, sound("wheelsqueal"), sound("dingflat"))
        .frame(46, stop, parent().gotoAndPlay("open"));

    // The rattle turns back at frame 25, so clicking alone does not reach the fire. The cloth
    // jumps to "ready", and the lit candle plays on from there to the blast, which opens the wall
    // at frame 61.
    prop(game, "barrelall_1706", "rattle")
        .frame(25, gotoAndStop(1))
        .frame("ready", stop, sound("splat"))
        .frame(31, sound("firefade"))
        .frame(57, sound("wavexplosion"), sound("rockscrumble"))
        .frame(61, the("wallhole").play())
        .frame(76, stop);

    addBellLock(game);

    game.clip("monkeystatue_1681")
        .frame(1, stop)
        .frame(2, sound("rubbingrock"))
        .frame(202, stop, sound("break2"));
    // The flag is set on the last frame, not at the drop, so the statue waits until the ornament
    // is in place.
    game.clip("statuetoppart_1682")
        .frame(1, stop, clear("statuebananadone"))
        .frame(23, sound("unlock"))
        .frame(35, stop, set("statuebananadone"));
    const char* const holes[] = {"gemhole01_1686", "gemhole02_1687", "gemhole03_1688", "gemhole04_1689"};
    // n counts from 0 but gems from 1: gemhole01_1686 owns gem01done. An empty hole clears its
    // flag on frame 1 and a filled one sets it on frame 2.
    for (int n = 0; n < 4; ++n) {
        const std::string flag = numbered("gem##done", n + 1);
        game.clip(holes[n]).frame(1, stop, clear(flag)).frame(2, stop, set(flag), sound("unscrew"));
    }

    // The hunt: eighty bananas win the game.
    findCounter(game, "BANANAStext_1718", bananasToWin, saveStage, celebrateHunt(18));
    // A banana waits for its release on frame 1 and then stops on frame 2, so it is counted once.
    for (const char* banana : {"bananapickupall_1623", "bananapickupall2_1643"})
        game.clip(banana)
            .frame(1, waitFor(Release))
            .frame(2, stop, the("bananastext").nextFrame(), sound("ding2"));
    hidingPlaces(game, {{"windowright01_1620", "opendoor", 21},
                        {"windowchurch_1678", "opendrawer", 51},
                        {"windowshutters_1696", "opendoor", 14},
                        {"windowtop_1700", "opendrawer", 33},
                        {"cabinetshelf_1638", "opendoor", 18},
                        {"potall_1647", "fallin", 26}});
    game.clip("potttbreak_1656").frame(2, sound("glassbreak")).frame(15, stop);
    prop(game, "lampall_1662", "wheelsqueal").frame(2, sound("firefade")).frame(35, gotoAndStop(1));
    game.clip("goall_1721").frame(2, sound("gong")).frame(94, stop);
}

}  // namespace chinup::ep5
