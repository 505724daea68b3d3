/*
 * Opens the game's window and runs its loop: wait for a tick, take input, run the ticks that are
 * due, draw, then read ahead in the time left. Pixels go straight to the window's surface, or
 * through `backstage_` when that surface has another format. `fitToSize` settles which before the
 * first picture and again at each change of size.
 */
#include "platform/window.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/icon.h"
#include "platform/pointer_input.h"
#include "platform/tick_clock.h"

namespace chinup {
namespace {

constexpr Uint32 canvasFormat = SDL_PIXELFORMAT_XRGB8888;
/// Reading a clip ahead stops this long before the next tick, so that the tick is not late.
constexpr auto timeToSpare = std::chrono::milliseconds(8);

// Turns SDL's null into an exception carrying its error text, so callers can use the result
// unchecked.
template <typename T>
T* need(T* thing) {
    if (!thing) throw std::runtime_error(std::string("cannot show a window: ") + SDL_GetError());
    return thing;
}

/// The stage's own size, but no larger than the desktop and at least half as wide as it.
SDL_Window* createWindow() {
    double scale = 1;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        // The scale at which the stage just fits the desktop. A value of 0.8 shrinks the window to
        // 0.8, 1.5 keeps it at 1, and 3 enlarges it to 1.5.
        const double filling = std::min<double>(1.0 * desktop.w / stageWidth, 1.0 * desktop.h / stageHeight);
        scale = std::clamp(1.0, filling / 2, filling);
    }
    return SDL_CreateWindow("Chin Up", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(stageWidth * scale), static_cast<int>(stageHeight * scale),
                            SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

// The window stays hidden until `run`. A missing hand cursor is no error: `run` then keeps the
// default one.
Window::Window(const std::filesystem::path& icon)
    : window_(need(createWindow())), hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
    SDL_SetWindowMinimumSize(window_.get(), 320, 180);
    setIcon(*window_, icon);
}

void Window::run(Player& player) {
    PointerInput pointer(player);
    SDL_ShowWindow(window_.get());
    fitToSize(pointer);
    present(player);

    TickClock clock(TickClock::Clock::now());
    while (running_) {
        // Input waits in its queue meanwhile: nothing it causes could be seen before the next picture.
        std::this_thread::sleep_until(clock.nextTick());
        handleEvents(pointer);
        // Testing `running_` between ticks lets an `exit` during one cancel the rest.
        for (int due = clock.takeDue(TickClock::Clock::now()); due > 0 && running_; --due) player.tick();

        SDL_Cursor* cursor = player.handCursor() && hand_ ? hand_.get() : SDL_GetDefaultCursor();
        if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
        // A minimized window isn't drawn, but its ticks go on.
        if (!(SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED)) present(player);
        // With 20 ms to the next tick reading may go on; with 8 or less it stops.
        renderer_.prepare(player, [&] { return TickClock::Clock::now() + timeToSpare < clock.nextTick(); });
    }
}

void Window::openLink(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        std::cerr << "Chin Up cannot open " << address << ": " << SDL_GetError() << '\n';
    }
}

void Window::showPointer() { SDL_ShowCursor(SDL_ENABLE); }

void Window::exit() { running_ = false; }

void Window::handleEvents(PointerInput& pointer) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) exit();
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) fitToSize(pointer);
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) renderer_.invalidate();
        }
        const bool wasHeld = pointer.held();
        pointer.handle(event);
        // A tick settles a drop. Presses that piled up behind it during a stall wait until then.
        if (wasHeld && !pointer.held()) return;
    }
}

// Pixels come from the surface and units from the window, as the two differ on a high-density
// display.
void Window::fitToSize(PointerInput& pointer) {
    const SDL_Point pixels{screen().w, screen().h};
    SDL_Point units;
    SDL_GetWindowSize(window_.get(), &units.x, &units.y);
    pointer.resize(units, pixels);
    renderer_.invalidate();
    if (screen().format->format == canvasFormat) return;
    backstage_.reset(need(SDL_CreateRGBSurfaceWithFormat(0, pixels.x, pixels.y, 32, canvasFormat)));
}

void Window::present(const Player& player) {
    const SDL_Surface& canvas = backstage_ ? *backstage_ : screen();
    std::vector<SDL_Rect> changed;
    for (const PixelRect& area : renderer_.draw(player, {canvas.pixels, canvas.w, canvas.h, canvas.pitch})) {
        changed.push_back({area.x, area.y, area.width, area.height});
    }
    if (changed.empty()) return;

    if (backstage_) {
        // `area` is a copy because SDL writes the clipped rectangle back into it, and the update
        // below needs the list unchanged.
        for (SDL_Rect area : changed) SDL_BlitSurface(backstage_.get(), &area, &screen(), &area);
    }
    SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), static_cast<int>(changed.size()));
}

// Asked for anew on each call, since a resize makes SDL's earlier surface invalid.
SDL_Surface& Window::screen() { return *need(SDL_GetWindowSurface(window_.get())); }

}  // namespace chinup
