// Makes the game's one pointer out of the mouse and the touch screen.
#pragma once

#include <SDL.h>

#include <optional>

#include "runtime/player.h"

namespace chinup {

/// Only the left button and the first finger count, one at a time, and each press ends in one release.
class PointerInput {
public:
    explicit PointerInput(Player& player) : player_(player) {}

    /// The mouse counts in the window's units, of which a high-density display has fewer than pixels.
    void resize(SDL_Point units, SDL_Point pixels);
    /// Ignores events that are not about the pointer.
    void handle(const SDL_Event& event);
    bool held() const { return buttonHeld_ || finger_; }

private:
    void handleButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void handleWindow(const SDL_WindowEvent& event);
    void moveMouse(int x, int y);
    /// In fractions of the window's width and height.
    void moveTo(double across, double down);

    Player& player_;
    SDL_Point units_{1, 1};
    SDL_Point pixels_{1, 1};
    bool buttonHeld_ = false;
    std::optional<SDL_FingerID> finger_;
};

}  // namespace chinup
