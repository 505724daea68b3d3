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
    /// Only for a screen whose pixels have another format than the renderer paints.
    Owned<SDL_Surface, SDL_FreeSurface> backstage_;
    Renderer renderer_;
    bool running_ = true;
};

}  // namespace chinup
