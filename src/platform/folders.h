// Where the game's files are, wherever it was started from.
#pragma once

#include <filesystem>

namespace chinup {

/// Holds content/ and sounds/: share/chinup beside the program in a build tree, and beside its bin/ once
/// installed. Throws std::runtime_error when it is in neither place.
std::filesystem::path findGameData();

/// The player's own folder from the environment's values, each null when unset: $XDG_DATA_HOME/chinup, or
/// else ~/.local/share/chinup. A value that is empty or not a full path names no folder, lest the game save
/// wherever it was started from, or at the top of the disk. Empty when there is no folder at all.
std::filesystem::path saveFolderFrom(const char* dataHome, const char* home);

/// The player's own folder by the environment of this run. Empty when there can be none.
std::filesystem::path findSaveFolder();

}  // namespace chinup
