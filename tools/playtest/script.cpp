/*
 * Reads a script into a tree of lines, so that a block or an include carries its contents in its
 * body. Comments and blank lines are dropped, but each line keeps its file and number for later
 * failures. Nesting is checked separately in each file, so a block must end in the file that began
 * it.
 */
#include "playtest/script.h"

#include <fstream>

#include "scene/text.h"

namespace chinup {
namespace {

// Stops a file that includes itself. The script is depth 0, so files at depths 0 to 8 are read and
// depth 9 fails.
constexpr int deepestInclude = 8;

std::vector<Line> readFile(const std::filesystem::path& file, int depth) {
    std::ifstream stream(file);
    // A directory needs its own test, because some platforms open one as a stream without an
    // error.
    if (!stream || std::filesystem::is_directory(file) || depth > deepestInclude)
        throw PlacedFailure(file.string() + ":1", "expected a script, found none that can be read");

    std::vector<Line> open(1);  // The script itself, then each block that still lacks its `end`.
    std::string text;
    for (int number = 1; std::getline(stream, text); ++number) {
        Line line{file.string() + ":" + std::to_string(number), words(text.substr(0, text.find('#')))};
        if (line.words.empty()) continue;
        // A copy, because line is moved from or replaced below. After an `end`, line holds the
        // finished block while command still says "end".
        const std::string command = line.words[0];
        if (command == "repeat" || command == "until" || command == "if") {
            open.push_back(std::move(line));
            continue;
        }
        if (line.words == Words{"end"}) {
            if (open.size() == 1)
                throw PlacedFailure(line.place, "expected a command, found an end without a beginning");
            line = std::move(open.back());
            open.pop_back();
        }
        // The path is taken relative to the including file, not to the working directory.
        if (command == "include" && line.words.size() == 2)
            line.body = readFile(file.parent_path() / line.words[1], depth + 1);
        open.back().body.push_back(std::move(line));
    }
    // The last open block is the innermost, so its place is the one reported.
    if (open.size() > 1) throw PlacedFailure(open.back().place, "expected an end for this line, found none");
    return std::move(open[0].body);
}

}  // namespace

std::vector<Line> readScript(const std::filesystem::path& file) { return readFile(file, 0); }

}  // namespace chinup
