/*
 * Holds at most one item action and puts the field into its UseItem case for it. `createAction`
 * gives the action a callback to `end`, so a finishing action clears its own description and is
 * taken away. `cancel` uses the same `end`, but must then return the field to Ready itself.
 */
#include "game/play/items/ItemActionManager.h"

#include "game/field/GameFieldManager.h"
#include "game/foundation/ResourceManager.h"
#include "game/play/PlayScene.h"
#include "game/play/hud/UIPlayScene.h"
#include "game/play/items/ItemAction.h"

namespace Glimmerstep {

void ItemActionManager::createAction(eItem type, int resId) {
    if (m_itemAction)
        return;
    m_itemAction = ResourceManager::Instance().instantiate<ItemAction>(resId);
    if (!m_itemAction)
        return;
    m_playScene.fieldMgr().setStateMachineCase(FieldStateMachine::eCase::UseItem);
    m_playScene.ui().uiPlayTop().setActiveItemDesc(true, type);
    m_itemAction->initialize({m_playScene, type, [this] { end(); }});
}

bool ItemActionManager::isActing() const {
    return m_itemAction && m_itemAction->isActing();
}

void ItemActionManager::cancel() {
    if (!m_itemAction || isActing())
        return;
    end();
    m_playScene.fieldMgr().setStateMachineCase(FieldStateMachine::eCase::Ready);
}

void ItemActionManager::end() {
    m_playScene.ui().uiPlayTop().setActiveItemDesc(false, eItem::None);
    Dispose();
}

void ItemActionManager::Dispose() {
    // The member is emptied before the action is disposed, so a second call, even one made during
    // that disposal, finds nothing to do.
    if (ItemAction* action = std::exchange(m_itemAction, nullptr))
        action->Dispose();
}

} // namespace Glimmerstep
