/*
 * Ties the resource paths of five shared windows to the static functions that build them. The
 * paths come from makeResPath() rather than from literals, so a template's key stays the same as
 * the path that the manager makes for that eWindow.
 */
#include "game/ui/UITemplates.h"

#include "game/ui/GameUIManager.h"
#include "game/ui/message/UIAcquireItemMessageWindow.h"
#include "game/ui/message/UIMessageWindow.h"
#include "game/ui/message/UINotEnoughMessageWindow.h"
#include "game/ui/message/UIPauseMessageWindow.h"
#include "game/ui/tips/UITipWindow.h"

namespace Glimmerstep {

void registerMessageTemplates(Templates& templates) {
    templates.add(GameUIManager::makeResPath(eWindow::Message), UIMessageWindow::build);
    templates.add(GameUIManager::makeResPath(eWindow::AcquireItem), UIAcquireItemMessageWindow::build);
    templates.add(GameUIManager::makeResPath(eWindow::NotEnough), UINotEnoughMessageWindow::build);
    templates.add(GameUIManager::makeResPath(eWindow::Pause), UIPauseMessageWindow::build);
    templates.add(GameUIManager::makeResPath(eWindow::Tip), UITipWindow::build);
}

} // namespace Glimmerstep
