#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace chinup {

using Words = std::vector<std::string>;

struct Line {
    std::string place;  ///< `file:line`.
    Words words;
    std::vector<Line> body = {};  ///< Of a `repeat`, `until`, `if` or `include`.
};

/// A failure that already says where it happened.
struct PlacedFailure : std::runtime_error {
    PlacedFailure(const std::string& place, const std::string& what)
        : std::runtime_error(place + ": " + what) {}
};

/// Throws PlacedFailure.
std::vector<Line> readScript(const std::filesystem::path& file);

}  // namespace chinup
