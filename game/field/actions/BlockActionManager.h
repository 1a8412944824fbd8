#pragma once

#include "engine/core/Ref.h"
#include "game/field/grid/BlockSwapData.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Glimmerstep {

class BlockAction;
class BlockData;
class GameFieldManager;

/// Starts the actions of special blocks and keeps those that are running.
class BlockActionManager {
public:
    explicit BlockActionManager(GameFieldManager& fieldMgr) : m_fieldManager(fieldMgr) {}

    /// Fires the action of a BlockAction row from `blockData`; it may have ended again by the time this returns.
    /// False when there is no such action.
    bool createAction(int actionId, BlockData& blockData, std::optional<BlockSwapData> swapData = {});
    bool createAction(std::string_view actionName, int effectId, BlockData& blockData,
                      std::optional<BlockSwapData> swapData = {});
    void endAction(BlockAction& action);
    /// Returns every running action to its pool.
    void Dispose();

    int actionCount() const { return int(m_blockActions.size()); }
    const std::vector<Ref<BlockAction>>& actions() const { return m_blockActions; }

private:
    GameFieldManager& m_fieldManager;
    std::vector<Ref<BlockAction>> m_blockActions;
    /// The next action's claim.
    int m_makeActionIndex = 0;
};

} // namespace Glimmerstep
