#include "episodes/common/words.h"

namespace chinup::ep2 {
namespace {

/// The figure to be made, row by row; `#` is a tile that must be on.
constexpr std::string_view figure =
    "..#.."
    ".###."
    "#.#.#"
    ".###."
    ".#.#."
    "##.##";

constexpr int onFrame = 10;

std::string tileClass(int number) {
    return numbered("cubeall##_", number) + std::to_string(number == 1 ? 3714 : 3715 + number);
}

}  // namespace

// Turn the mosaic's tiles over until they show the same figure as the tiler's pattern.
void tilesStage(Game& game) {
    const Lock mosaic{.frames = 18, .rests = {1, onFrame}, .sound = "buttonpress"};
    Names on;
    Names off;
    int number = 0;
    for (const char tile : figure) {
        const std::string flag = numbered("cube##", ++number);
        lockPiece(game, mosaic, tileClass(number), flag, onFrame);
        (tile == '#' ? on : off).push_back(flag);
    }

    stage(game, 2, 5)
        .clears(on)
        .clears(off)
        .watcher("TWKpicture", isTrue(on) && isFalse(off), clear("cube30"),
                 root().gotoAndStop("t2stage05done"))
        .subFrame("t2stage05done")
        .does(win(21));
}

}  // namespace chinup::ep2
