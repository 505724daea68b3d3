/*
 * Builds the whole game by handing one Game to each part's function in turn: the root frames
 * first, then the shared screens and controls, and the stages of the five episodes last.
 */
#include "chinup.h"

#include "character/banner.h"
#include "character/monkey.h"
#include "episodes/common/keypad.h"
#include "episodes/stage_list.h"
#include "inventory/items.h"
#include "menus/menus.h"
#include "root/screens.h"

namespace chinup {

void buildGame(Game& game) {
    addRootFrames(game);
    addInventory(game);
    addMonkey(game);
    addBanners(game);
    addIntro(game);
    addMenuControls(game);
    addOverlay(game);
    addLinks(game);
    addKeypadKeys(game);
    ep1::addStages(game);
    ep2::addStages(game);
    ep3::addStages(game);
    ep4::addStages(game);
    ep5::addStages(game);
}

}  // namespace chinup
