#include "game/lobby/shop/ShopTemplates.h"

#include "game/lobby/moregames/UIMoreGamesWindow.h"
#include "game/lobby/roulette/UIRouletteWindow.h"
#include "game/ui/GameUIManager.h"

namespace Glimmerstep {

void registerShopTemplates(Templates& templates) {
    templates.add(GameUIManager::makeResPath(eWindow::Roulette), UIRouletteWindow::build);
    templates.add(GameUIManager::makeResPath(eWindow::MoreGames), UIMoreGamesWindow::build);
}

} // namespace Glimmerstep
