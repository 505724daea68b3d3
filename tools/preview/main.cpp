// Draws one document by itself, without the rules, or checks them all: see docs/content.md.
#include <iostream>

#include "playtest/camera.h"
#include "playtest/session.h"

using namespace chinup;

namespace {

// The ticks are totals since the start, not gaps, and should rise: 3 and 10 run 3 ticks, draw, run
// 7 more and draw again.
void preview(Library& library, const std::string& address, const std::string& file, std::vector<int> ticks) {
    // Notes sounds instead of playing them. It is declared before the player, which uses it, so it
    // outlives the player.
    Witness silence;
    Player player(library.load(std::filesystem::absolute(address)), "", silence);
    player.start();
    // A definition is drawn about its own origin.
    if (address.find('#') != std::string::npos)
        player.root().setPosition({stageWidth / 2.0, stageHeight * 0.6});

    Camera camera;
    // Without ticks, the output is one plain picture of the state right after start, not a sheet.
    if (ticks.empty()) return writePng(camera.take(player), file);
    std::vector<Snapshot> snapshots;
    for (int passed = 0; const int wanted : ticks) {
        for (; passed < wanted; ++passed) player.tick();
        // The label gives the ticks really run.
        snapshots.push_back({camera.take(player), "+" + std::to_string(passed)});
    }
    writeSheet(snapshots, file);
}

}  // namespace

int main(int argc, char** argv) try {
    const auto library = openBuiltLibrary();
    // The std::string makes this compare text; two char pointers would compare addresses.
    if (argc == 2 && argv[1] == std::string("--check")) {
        std::cout << library->checkEverything("root.svg").size() << " clip classes, no mistakes\n";
        return 0;
    }
    if (argc < 3) throw Failure("usage: preview --check | preview FILE[#id] OUT.png [TICK...]");
    std::vector<int> ticks;
    for (int i = 3; i < argc; ++i) ticks.push_back(std::stoi(argv[i]));
    // Running off the end of main returns 0.
    preview(*library, argv[1], argv[2], ticks);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
