/*
 * Looks up an action by table row or by name, takes it from the pool and fires it, keeping it
 * listed until it ends. Several can run at once when one action sets off another, and their
 * indices tell their claims apart.
 */
#include "game/field/actions/BlockActionManager.h"

#include "game/data/tables/GameTableManager.h"
#include "game/field/actions/BlockAction.h"
#include "game/foundation/pools/GamePoolManager.h"

namespace Glimmerstep {

bool BlockActionManager::createAction(int actionId, BlockData& blockData, std::optional<BlockSwapData> swapData) {
    const BlockActionRow* row = actionId > 0 ? tableRow<BlockActionRow>(actionId) : nullptr;
    return row && createAction(row->actionName, row->effectId, blockData, swapData);
}

bool BlockActionManager::createAction(std::string_view actionName, int effectId, BlockData& blockData,
                                      std::optional<BlockSwapData> swapData) {
    // Numbering restarts only when nothing runs, so two running actions don't share a claim: the
    // first gets 0, one fired during it gets 1.
    if (m_blockActions.empty())
        m_makeActionIndex = 0;
    const int actionIndex = m_makeActionIndex++;

    BlockAction* action = GamePoolManager::Instance().pop<BlockAction>(actionName);
    if (!action)
        return false;
    // Listed before it fires, because a short action calls endAction() from inside initialize().
    m_blockActions.emplace_back(action);
    action->initialize({&m_fieldManager, &blockData, swapData, actionIndex, effectId});
    return true;
}

void BlockActionManager::endAction(BlockAction& action) {
    std::erase(m_blockActions, &action);
    action.Dispose();
}

void BlockActionManager::Dispose() {
    for (BlockAction* action : std::exchange(m_blockActions, {}))
        if (action)
            action->Dispose();
}

} // namespace Glimmerstep
