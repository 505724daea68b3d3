/*
 * Works out where the content is read from and where progress is kept. The content folder must
 * exist, or an exception ends the search; the save folder is only a path, built without looking at
 * the disk.
 */
#include "platform/folders.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/sdl.h"

namespace chinup {
namespace {

namespace fs = std::filesystem;

// The path copies the text before `Owned` frees it. Null becomes an empty path.
fs::path takePath(char* fromSdl) {
    const Owned<char, SDL_free> text(fromSdl);
    return text ? text.get() : "";
}

}  // namespace

fs::path findGameData() {
    const fs::path program = takePath(SDL_GetBasePath());
    const fs::path built = program / "share/chinup";
    // From /usr/bin/ this gives /usr/share/chinup.
    const fs::path installed = (program / "../share/chinup").lexically_normal();
    for (const fs::path& folder : {built, installed}) {
        std::error_code unreadable;
        if (fs::exists(folder / "content/root.svg", unreadable)) return folder;
    }
    throw std::runtime_error("there is no content in " + built.string() + " or " + installed.string());
}

fs::path saveFolderFrom(const char* dataHome, const char* home) {
    // Null is tested first, since a path can't be built from it.
    const auto usable = [](const char* value) { return value && fs::path(value).is_absolute(); };
    if (usable(dataHome)) return fs::path(dataHome) / "chinup";
    if (usable(home)) return fs::path(home) / ".local/share/chinup";
    return {};
}

fs::path findSaveFolder() { return saveFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

}  // namespace chinup
