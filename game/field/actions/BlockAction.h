#pragma once

#include "game/field/blocks/BlockData.h"
#include "game/field/grid/BlockSwapData.h"
#include "game/foundation/pools/GameBasePool.h"

#include <optional>
#include <vector>

namespace Glimmerstep {

struct BlockActionCreateData {
    GameFieldManager* fieldMgr = nullptr;
    /// The special block that was hit, or the one that the player dragged into a mix.
    BlockDataRef blockData;
    /// Only a mix has one.
    std::optional<BlockSwapData> swapData;
    /// What the action claims layers with.
    int actionIndex = BlockData::kUnclaimed;
    /// A BlockEffect row; 0 or less for none.
    int effectId = 0;
};

/// One firing of a special block or a mix. It runs at once or over a few frames, and calls `endAction` last.
class BlockAction : public GameBasePool {
public:
    /// Fires it.
    void initialize(const BlockActionCreateData& createData);
    void Dispose() override;

    GameFieldManager& fieldMgr() const { return *m_data.fieldMgr; }
    BlockData* blockData() const { return m_data.blockData; }
    const std::optional<BlockSwapData>& swapData() const { return m_data.swapData; }
    int actionIndex() const { return m_data.actionIndex; }
    int effectId() const { return m_data.effectId; }

protected:
    struct Shake {
        float duration;
        float magnitude;
    };
    static constexpr Shake kLineShake{0.3f, 0.1f};
    static constexpr Shake kBombShake{0.5f, 0.15f};
    /// How a line effect is turned.
    static constexpr float kAlongRow = -90;
    static constexpr float kAlongColumn = 0;
    static constexpr float kLightningTime = 1;

    virtual void action() = 0;
    void endAction();

    /// The cell that the action was fired from.
    Block& origin() const { return *m_origin; }
    /// The blocks in the two cells of the swap.
    BlockData* beginLayer() const;
    BlockData* endLayer() const;

    // The cells with something to hit, up to `reach` away from the origin's row, its column, or itself

    std::vector<Block*> rows(int reach) const;
    std::vector<Block*> columns(int reach) const;
    std::vector<Block*> square(int reach) const;

    void claim(BlockData& layer) const { layer.setActiveActionIndex(actionIndex()); }
    /// Shows the action's own effect at the origin.
    void showEffect(float rotation = 0) const;
    void showLightning(const Object& from, Object& to) const;
    void shake(Shake strength) const;

private:
    BlockActionCreateData m_data;
    Block* m_origin = nullptr;
};

} // namespace Glimmerstep
