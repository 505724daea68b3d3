#include "episodes/common/words.h"

namespace chinup::ep5 {
namespace {

constexpr int scorpionCount = 4;

// Any scorpion fits any empty socket.
std::vector<DropRule> anyScorpionInAnyEmptySocket() {
    std::vector<DropRule> rules;
    for (int scorpion = 1; scorpion <= scorpionCount; ++scorpion)
        for (int socket = 1; socket <= scorpionCount; ++socket)
            rules.push_back(
                drop(Item::named(numbered("scorpion##", scorpion)), numbered("scorpionplace##", socket))
                    .when(isFalse(numbered("scorpionfull##", socket)))
                    .then(gotoAndStop(2))
                    .usesUp());
    return rules;
}

}  // namespace

// The temple's great gate is shut by four empty sockets. Find the four stone scorpions, set one in
// each socket, and turn each until it points the way the carving over its socket does.
void scorpionStage(Game& game) {
    const Names turned = numbered("scorpion##done", 1, scorpionCount);
    stage(game, 5, 9)
        .clears(turned)
        .clears(numbered("scorpionfull##", 1, scorpionCount))
        .watcher("TWKScorpions", isTrue(turned), the("gate").play(), the("gate2").play(),
                 the("gargoyle").play(), the("gargoyle2").play(), clear("scorpion04done"), clear("busy"))
        .handler(anyScorpionInAnyEmptySocket());

    const char* const pickups[] = {"scorpionpickup_1238", "scorpionpickup2_1237", "scorpionpickup3_1257",
                                   "scorpionpickup4_1243"};
    const char* const sockets[] = {"scorpionall_1247", "scorpionall2_1251", "scorpionall3_1253",
                                   "scorpionall4_1255"};
    // A figure points up, right, down and left on its frames 1 to 4, and comes round again.
    const LockPiece figures[] = {{"scorpionturn01_1250", "scorpion01done", 4},
                                 {"scorpionturn02_1252", "scorpion02done", 3},
                                 {"scorpionturn03_1254", "scorpion03done", 2},
                                 {"scorpionturn04_1256", "scorpion04done", 4}};
    const Lock fourWays{5, span(1, 4), "screw"};
    for (int n = 0; n < scorpionCount; ++n) {
        pickup(game, pickups[n], giveNextTick(Item::named(numbered("scorpion##", n + 1))));
        game.clip(sockets[n])
            .frame(1, stop)
            .frame(2, stop, sound("screw"), set(numbered("scorpionfull##", n + 1)));
        const auto& [figure, flag, right] = figures[n];
        lockPiece(game, fourWays, figure, flag, right).frame(1, clear(flag)).frame(5, gotoAndStop(1));
    }

    game.clip("gateanbi_1239")
        .frame(1, stop)
        .frame(2, sound("lidmove"), sound("unlock"))
        .frame(23, win(9), stop);
    game.clip("gateanbi2_1242").frame(1, stop).frame(23, stop);
}

}  // namespace chinup::ep5
