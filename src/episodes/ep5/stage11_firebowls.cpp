#include "episodes/common/words.h"

namespace chinup::ep5 {
namespace {

constexpr int bowlCount = 9;
constexpr int pieceCount = 4;

const char* const bowlClasses[bowlCount] = {
    "fireornamentall1_1340", "fireornamentall2_1332", "fireornamentall3_1337",
    "fireornamentall4_1342", "fireornamentall5_1343", "fireornamentall6_1344",
    "fireornamentall7_1338", "fireornamentall8_1339", "fireornamentall9_1341",
};

struct Piece {
    const char* pickup;
    const char* placed;
    const char* flag;
};
const Piece pieces[pieceCount] = {
    {"piece01pickup_1331", "puzzlepiece01all_1354", "puzzle02a"},
    {"piece02pickup_1328", "puzzppiece02all_1355", "puzzle02b"},
    {"piece03pickup_1330", "puzzlepice03all_1352", "puzzle02c"},
    {"piece04pickup_1329", "puzzlepiece04all_1353", "puzzle02d"},
};

std::vector<DropRule> blockAndBowls() {
    std::vector<DropRule> rules{
        drop("cavetorch", "puzzleblock").when(isTrue("fireturnedon")).turnsInto("cavetorchburn")};
    for (int n = 1; n <= pieceCount; ++n)
        rules.push_back(drop(Item::named(numbered("piece##", n)), "puzzleblock")
                            .then(child(numbered("piece##", n)).nextFrame())
                            .usesUp());
    for (int n = 1; n <= bowlCount; ++n)
        rules.push_back(drop("cavetorchburn", numbered("bowl##a", n)).then(gotoAndStop(2)).keeps());
    return rules;
}

}  // namespace

// Deep in the cave the trapdoor to the banana store opens only to a pattern of fire. Set the four
// stones in the fire block, light the torch at its fire, and light the bowls the block shows, all
// burning at once; a bowl lit wrong must burn out first.
void fireBowlsStage(Game& game) {
    Names placed;
    for (const Piece& piece : pieces) placed.push_back(piece.flag);
    const Names lit = {"bowl01", "bowl04", "bowl05", "bowl07", "bowl08"};
    const Names unlit = {"bowl02", "bowl03", "bowl06", "bowl09"};
    stage(game, 5, 11)
        .clears(placed)
        .clears("fireturnedon")
        .clears(numbered("bowl##", 1, bowlCount))
        .watcher("TWKPuzzlepieces", isTrue(placed), the("puzzleblock.fire").gotoAndStop(2),
                 set("fireturnedon"), clear("puzzle02a"))
        // The five burn on for good, the other four stay dark, and the spent torch is let go of even if
        // it is in the hand.
        .watcher("TWKCaveTorch", isTrue(lit) && isFalse(unlit), the("trapdoor").play(),
                 the("bowl01a.fire").stop(), the("bowl04a.fire").stop(), the("bowl05a.fire").stop(),
                 the("bowl07a.fire").stop(), the("bowl08a.fire").stop(), the("bowl02a").stop(),
                 the("bowl03a").stop(), the("bowl06a").stop(), the("bowl09a").stop(), clear("bowl08"),
                 takeAwayForGood("cavetorchburn"))
        .handler(blockAndBowls());

    for (int n = 0; n < pieceCount; ++n) {
        pickup(game, pieces[n].pickup, giveNextTick(Item::named(numbered("piece##", n + 1))));
        game.clip(pieces[n].placed)
            .frame(1, stop, clear(pieces[n].flag))
            .frame(2, stop, set(pieces[n].flag), sound("screw"));
    }
    pickup(game, "torchpickup_1345", giveNextTick("cavetorch"));
    game.clip("fires_1349").frame(2, sound("fireburning"), stop);

    for (int n = 1; n <= bowlCount; ++n) {
        const std::string flag = numbered("bowl##", n);
        game.clip(bowlClasses[n - 1]).frame(1, stop, clear(flag)).frame(2, stop, set(flag));
    }
    // A flame burns down for 263 frames and then goes out.
    game.clip("fireornament_1336")
        .frame(2, sound("fireburning"))
        .frame(264, parent().gotoAndStop(1), sound("fuseout"));

    game.clip("trapdoorall_1356")
        .frame(1, stop)
        .frame(2, sound("unlock"))
        .frame(48, stop, monkeyMood().gotoAndPlay(2), banner().nextFrame(), saveStage);
}

}  // namespace chinup::ep5
