#pragma once

namespace chinup {

class Game;

void addIntro(Game& game);
/// The main menu's and the episode menus' controls, the reset questions and the completion overlay.
void addMenuControls(Game& game);
/// The quit question and the mute button.
void addOverlay(Game& game);
void addLinks(Game& game);

}  // namespace chinup
