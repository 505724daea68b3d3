#pragma once

#include "root/steps.h"

namespace chinup {

/// The root's frames that carry no label of their own.
namespace RootFrame {
inline constexpr int startUp = 1;
inline constexpr int intro = 2;
inline constexpr int titleCard = 821;
}  // namespace RootFrame

/// Holds the root on a screen where the monkey sits sadly to the wistful tune.
Step openSadly();

/// Start-up, the main menu, the episode menus and the title card.
void addRootFrames(Game& game);

}  // namespace chinup
