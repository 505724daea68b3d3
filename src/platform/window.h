// The game's window and its main loop.
#pragma once

#include <filesystem>
#include <string>

#include "platform/sdl.h"
#include "render/renderer.h"
#include "runtime/services.h"

namespace chinup {

class Player;
class PointerInput;

/// Throws std::runtime_error when the system gives no window to draw in.
class Window : public Host {
public:
    explicit Window(const std::filesystem::path& icon);

    /// Plays until the window is closed or the game asks to exit.
    void run(Player& player);

    void openLink(const std::string& address) override;
    void showPointer() override;
    void exit() override;

private:
    void handleEvents(PointerInput& pointer);
    void fitToSize(PointerInput& pointer);
    void present(const Player& player);
    SDL_Surface& screen();

    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Cursor, SDL_FreeCursor> hand_;
    /// What the renderer paints on. It outlasts the screen's own pixels, and does not care for their format.
    Owned<SDL_Surface, SDL_FreeSurface> picture_;
    Renderer renderer_;
    /// The screen has lost what it showed.
    bool exposed_ = true;
    bool running_ = true;
};

}  // namespace chinup
