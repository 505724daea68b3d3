// A scripted player: see docs/playtest.md.
#include <iostream>

#include "playtest/interpreter.h"

using namespace chinup;

// Exits with 0 when every script passed, 1 when at least one failed, and 2 when the tool itself
// could not go on.
int main(int argc, char** argv) try {
    std::string sheet;
    int columns = 0;
    bool firstOnly = false;
    Words scripts;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--sheet" && i + 1 < argc)
            sheet = argv[++i];
        else if (argument == "--columns" && i + 1 < argc)
            columns = std::stoi(argv[++i]);
        else if (argument == "--first")
            firstOnly = true;
        else
            scripts.push_back(argument);
    }
    if (scripts.empty())
        throw Failure("usage: playtest [--sheet FILE.png [--columns N] [--first]] SCRIPT...");

    const auto library = openBuiltLibrary();
    std::vector<Snapshot> snapshots;
    int failed = 0;
    for (const std::string& script : scripts) {
        // Snapshots of all scripts share one list, so this marks where the next script's begin. If
        // 5 are there and the script adds 3, --first cuts 8 back to 6.
        const size_t earlier = snapshots.size();
        try {
            // A new session for each script gives it an empty store, so nothing saved by one
            // script reaches the next.
            Session session(*library, {});
            Interpreter(session, sheet.empty() ? nullptr : &snapshots).play(readScript(script));
        } catch (const PlacedFailure& failure) {
            std::cout << failure.what() << '\n';
            ++failed;
        }
        if (firstOnly && snapshots.size() > earlier) snapshots.resize(earlier + 1);
    }
    // Reached even after failed scripts, so the sheet also has the snapshots they took before
    // failing.
    if (!sheet.empty()) writeSheet(snapshots, sheet, columns);
    std::cout << scripts.size() - failed << " passed, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
}
