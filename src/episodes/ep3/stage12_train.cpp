#include "episodes/common/words.h"

namespace chinup::ep3 {
namespace {

// The twelve points of the railway. A lever that stands true sends the train down its branch.
struct Points {
    int number;
    const char* lever;
    const char* flag;
    bool rest;
    int testFrame;
};

const Points railway[] = {
    {1, "changelightturn01_3281", "turn01left", true, 120},
    {2, "changelightturn02_3287", "turn02right", false, 524},
    {3, "changelightturn03_3285", "turn03left", false, 182},
    {4, "changelightturn04_3284", "turn04right", false, 701},
    {5, "changelightturn05_3286", "turn05right", false, 284},
    {6, "changelightturn06_3288", "turn06left", false, 956},
    {7, "changelightturn07_3289", "turn07left", true, 231},
    {8, "changelightturn08_3290", "turn08right", false, 842},
    {9, "changelightturn09_3291", "turn09right", false, 1126},
    {10, "changelightturn10_3292", "turn10right", true, 1253},
    {11, "changelightturn11_3293", "turn11right", true, 1281},
    {12, "changelightturn12_3294", "turn12right", false, 1301},
};

// Where each stretch of track runs out, and the track it runs on into.
const std::pair<std::vector<int>, const char*> joins[] = {
    {{477}, "loop01"},        {{551, 670, 982, 1023, 1148, 1356, 1426}, "loop00"},
    {{590}, "connect"},       {{740}, "connect02"},
    {{791}, "exittunnel01"},  {{904, 1097}, "connect03"},
    {{1213}, "exittunnel02"}, {{1490}, "connect05"},
};

std::string branchOf(int number) { return (number < 10 ? "turn0" : "turn") + std::to_string(number); }

}  // namespace

// Set the levers so that the little train finds its way through the valley to the monkey's station.
void trainStage(Game& game) {
    stage(game, 3, 12).sets({"turn01left", "turn07left"}).clears({"turn03left", "turn06left"});

    for (const Points& points : railway) {
        game.clip(points.lever)
            .frame(1, set(points.flag, points.rest), stop,
                   arm(Release, firstFace, sound("buttonclunk"), play))
            .frame(2, set(points.flag, !points.rest), stop);
    }

    ClipClass train = game.clip("TRAINALL_3278");
    train.frame(1, waitFor(Release)).frame(2, sound("trainsoundfade")).frame(1231, sound("trainhorn"));
    for (const Points& points : railway) {
        train.frame(points.testFrame, when(isTrue(points.flag), gotoAndPlay(branchOf(points.number))));
    }
    for (const auto& [ends, track] : joins) {
        train.frames(ends, gotoAndPlay(track));
    }
    train.frame(1576, stop, win(13));
}

}  // namespace chinup::ep3
