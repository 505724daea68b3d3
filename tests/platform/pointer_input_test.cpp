/*
 * Feeds hand-made SDL mouse, touch and window events to a PointerInput and compares what a clip
 * and the player hear with an expected list of words. Each case loads its content afresh, so no
 * press or hover carries over to the next.
 */
#include "platform/pointer_input.h"

#include "unit/fixture.h"

namespace chinup {
namespace {

SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}
SDL_Event down(int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    return button(SDL_MOUSEBUTTONDOWN, which, x, y);
}
SDL_Event up(int x, int y, Uint8 which = SDL_BUTTON_LEFT) { return button(SDL_MOUSEBUTTONUP, which, x, y); }

// SDL gives touch positions as fractions of the window, not pixels, so 0.5 is the middle.
SDL_Event finger(Uint32 type, SDL_FingerID id, float across) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = across;
    event.tfinger.y = 0.5;
    return event;
}

SDL_Event focusLost() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return event;
}

using PointerInputTest = ContentFixture;

// Losing the focus ends a press with one release, and the later button-up and second focus loss
// add none. While one finger is down, a second finger and the mouse are ignored. A lifted finger
// no longer points anywhere, so a tap ends in `out`, unlike a click.
TEST_F(PointerInputTest, EveryPressOfTheOnePointerEndsInOneRelease) {
    const struct {
        const char* story;
        std::vector<SDL_Event> events;
        const char* heard;
    } cases[] = {
        {"a click", {down(200, 200), up(200, 200)}, "over press released click"},
        {"a press on the bar above the stage", {down(200, 80), up(200, 80)}, "released"},
        {"other buttons", {down(200, 200, SDL_BUTTON_RIGHT), up(200, 200, SDL_BUTTON_RIGHT)}, ""},
        {"let go outside the window", {down(200, 200), up(-30, 900)}, "over press out released"},
        {"focus lost", {down(200, 200), focusLost(), up(200, 200), focusLost()}, "over press out released"},
        {"a tap",
         {finger(SDL_FINGERDOWN, 1, 0.5), finger(SDL_FINGERUP, 1, 0.5)},
         "over press released click out"},
        {"a second finger and the mouse meddle",
         {finger(SDL_FINGERDOWN, 1, 0.5), finger(SDL_FINGERDOWN, 2, 0.1), finger(SDL_FINGERMOTION, 2, 0.2),
          finger(SDL_FINGERUP, 2, 0.2), down(5, 5), up(5, 5), finger(SDL_FINGERUP, 1, 0.5)},
         "over press released click out"},
    };
    for (const auto& [story, events, heard] : cases) {
        load(R"(<rect t:name="pillar" x="600" y="-400" width="80" height="1200"/>)").start();
        const Clip pillar = player->root()["pillar"];
        pillar.listen(PointerEvent::RollOver, "note", noting("over"));
        pillar.listen(PointerEvent::RollOut, "note", noting("out"));
        pillar.listen(PointerEvent::Press, "note", noting("press"));
        pillar.listen(PointerEvent::Click, "note", noting("click"));
        // The release is heard on the player, not the pillar, so it is noted even when the press
        // missed the pillar.
        player->listen(PointerEvent::Release, "note", noting("released"));

        // A square window on a display of double density.
        PointerInput input(*player);
        // Mouse events count in the window's 400 units, not the display's 800 pixels, so 200 is
        // the middle, where the pillar stands.
        input.resize({400, 400}, {800, 800});
        for (const SDL_Event& event : events) input.handle(event);
        EXPECT_EQ(takeNotes(), heard) << story;
    }
}

}  // namespace
}  // namespace chinup
