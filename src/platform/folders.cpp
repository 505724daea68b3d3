#include "platform/folders.h"

#include <stdexcept>

#include "platform/sdl.h"

namespace chinup {
namespace {

namespace fs = std::filesystem;

fs::path takePath(char* fromSdl) {
    const Owned<char, SDL_free> text(fromSdl);
    return text ? text.get() : "";
}

}  // namespace

fs::path findGameData() {
    const fs::path program = takePath(SDL_GetBasePath());
    const fs::path built = program / "share/chinup";
    const fs::path installed = (program / "../share/chinup").lexically_normal();
    for (const fs::path& folder : {built, installed}) {
        std::error_code unreadable;
        if (fs::exists(folder / "content/root.svg", unreadable)) return folder;
    }
    throw std::runtime_error("there is no content in " + built.string() + " or " + installed.string());
}

fs::path findSaveFolder() { return takePath(SDL_GetPrefPath("", "chinup")); }

}  // namespace chinup
