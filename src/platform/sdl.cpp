#include "platform/sdl.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>
#include <string_view>

namespace chinup {

Sdl::Sdl() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Chin Up");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");

    const bool started = probeQuietly([] { return SDL_Init(SDL_INIT_VIDEO) == 0; });
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    // Without a display SDL falls back on a driver that shows nothing.
    const bool blind = (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!started || blind) {
        SDL_Quit();
        throw std::runtime_error("there is no display to open a window on");
    }
    // X11 takes our pixels as they are. Left alone, SDL would send them through OpenGL, which without a
    // graphics card costs more than the whole game.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Sdl::~Sdl() { SDL_Quit(); }

bool probeQuietly(const std::function<bool()>& probe) {
    const int kept = ::dup(STDERR_FILENO);
    if (kept < 0) return probe();
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, STDERR_FILENO);
    const bool found = probe();
    ::dup2(kept, STDERR_FILENO);
    ::close(nowhere);
    ::close(kept);
    return found;
}

}  // namespace chinup
