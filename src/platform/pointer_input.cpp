/*
 * Turns SDL's mouse, touch and window events into moves, presses and releases of the player's
 * single pointer. `buttonHeld_` and `finger_` record who holds it, and the other device is ignored
 * until that one lets go. Positions become fractions of the window, then pixels, then stage
 * coordinates, so `resize` must be called before the first event.
 */
#include "platform/pointer_input.h"

#include "render/viewport.h"

namespace chinup {

void PointerInput::resize(SDL_Point units, SDL_Point pixels) {
    units_ = units;
    pixels_ = pixels;
}

void PointerInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (!finger_) moveMouse(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleButton(event.button);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger);
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
    }
}

void PointerInput::handleButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // The last test also drops the button's real release after a loss of focus has already ended
    // the press.
    if (event.button != SDL_BUTTON_LEFT || finger_ || down == buttonHeld_) return;
    buttonHeld_ = down;
    moveMouse(event.x, event.y);
    if (down) {
        player_.pressPointer();
    } else {
        player_.releasePointer();
    }
}

void PointerInput::handleFinger(const SDL_TouchFingerEvent& event) {
    // Fingers on a touchpad are already moving the mouse.
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    const bool lands = event.type == SDL_FINGERDOWN;
    // Landing needs a free pointer; moving and lifting need the finger that holds it.
    if (lands ? held() : finger_ != event.fingerId) return;

    moveTo(event.x, event.y);
    if (lands) {
        finger_ = event.fingerId;
        player_.pressPointer();
    } else if (event.type == SDL_FINGERUP) {
        // The release comes before the leaving, so it lands where the finger was.
        finger_.reset();
        player_.releasePointer();
        player_.pointerLeft();
    }
}

void PointerInput::handleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_LEAVE && !finger_) player_.pointerLeft();
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST && held()) {
        // The player did not choose to let go here, so the release lands on nothing.
        buttonHeld_ = false;
        finger_.reset();
        player_.pointerLeft();
        player_.releasePointer();
    }
}

// Half a unit aims at the middle: with 640 units over 1280 pixels, x = 0 lands at pixel 1.
void PointerInput::moveMouse(int x, int y) { moveTo((x + 0.5) / units_.x, (y + 0.5) / units_.y); }

void PointerInput::moveTo(double across, double down) {
    player_.movePointer(Viewport(pixels_.x, pixels_.y).toStage({across * pixels_.x, down * pixels_.y}));
}

}  // namespace chinup
