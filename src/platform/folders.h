// Where the game's files are, wherever it was started from.
#pragma once

#include <filesystem>

namespace chinup {

/// Holds content/ and sounds/: share/chinup beside the program in a build tree, and beside its bin/ once
/// installed. Throws std::runtime_error when it is in neither place.
std::filesystem::path findGameData();

/// The player's own folder, on Linux $XDG_DATA_HOME/chinup. Empty when there can be none.
std::filesystem::path findSaveFolder();

}  // namespace chinup
