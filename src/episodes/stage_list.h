#pragma once

namespace chinup {

class Game;

void addEpisode1(Game& game);
void addEpisode2(Game& game);

}  // namespace chinup
