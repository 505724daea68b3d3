#pragma once

#include <filesystem>

#include "platform/sdl.h"

namespace chinup {

/// Gives the window a square SVG drawing as its icon. One that cannot be read leaves the system's icon.
void setIcon(SDL_Window& window, const std::filesystem::path& drawing);

}  // namespace chinup
