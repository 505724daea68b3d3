/*
 * Starts the platform services, loads the root drawing, builds and starts the game, and runs it in
 * the window. A std::exception on the way ends in a message and a failure code.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include "chinup.h"
#include "platform/file_store.h"
#include "platform/folders.h"
#include "platform/mixer.h"
#include "platform/window.h"
#include "render/svg_drawing.h"
#include "root/game.h"
#include "scene/library.h"

namespace chinup {
namespace {

void runGame() {
    const std::filesystem::path data = findGameData();
    const Sdl sdl;
    Window window(data / "content/icon.svg");
    Mixer mixer(data / "sounds");
    FileStore records(findSaveFolder());

    // Locals are destroyed in reverse order, so the game goes before the library and the services
    // it was given.
    Library library(data / "content", data / "sounds", makeSvgDrawing);
    Game game(library.load("root.svg"), Services{mixer, records, window});
    buildGame(game);
    game.start();
    window.run(game.player());
}

}  // namespace
}  // namespace chinup

int main(int, char**) {
    try {
        chinup::runGame();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "Chin Up: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
