#include "episodes/common/words.h"

namespace chinup::ep5 {
namespace {

constexpr int pieceCount = 13;

// The gaps, by the number of the piece that fits each.
const char* const gapClasses[pieceCount] = {
    "trainp01done_1165", "trainp02done_1167", "trainp03done_1140", "trainp04done_1142", "trainp05done_1169",
    "trainp06done_1137", "trainp07done_1171", "trainp08done_1173", "trainp09done_1175", "trainp10done_1177",
    "trainp11done_1182", "trainp12done_1179", "trainp13done_1184",
};

}  // namespace

// The valley railway has lost thirteen pieces in a landslide, and the little train cannot run. Lay each
// loose piece back into the gap of its own shape, and the train sets off along the mended line.
void trackStage(Game& game) {
    const Names done = numbered("tp##done", 1, pieceCount);
    stage(game, 5, 7)
        .clears(done)
        .watcher("TWKTrainDone", isTrue(done), root().gotoAndStop("t5stage07continue"), clear("tp13done"))
        .handler(eachPieceInItsPlace("tp##", "trainpiece##", pieceCount, 2));

    game.clip("tppickup01_1145")
        .frame(1, stop, [](const Cue& cue) { cue.self["button"].showHandCursor(); })
        .frame(2, stop, sound("screw"));
    for (int n = 1; n <= pieceCount; ++n) {
        const std::string flag = numbered("tp##done", n);
        game.clip(gapClasses[n - 1]).frame(1, stop, clear(flag)).frame(2, stop, set(flag));
    }

    // The train runs on behind the banner, round and round.
    game.clip("trainallgo_1186")
        .frame(2, sound("trainhorn"), sound("trainsound"))
        .frame(160, mood(7), banner().play(), saveStage)
        .frame(326, gotoAndPlay("loop"));
}

}  // namespace chinup::ep5
