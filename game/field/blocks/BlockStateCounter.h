#pragma once

#include "game/field/blocks/BlockData.h"

#include <vector>

namespace Glimmerstep {

/// The layers that may not be at rest. The board has settled when an `update` leaves none.
class BlockStateCounter {
public:
    void addData(BlockData& layer);
    /// Forgets the layers that have come to rest or gone back to their pool.
    void update();
    bool isEmpty() const { return m_blockDatas.empty(); }

private:
    std::vector<BlockDataRef> m_blockDatas;
};

} // namespace Glimmerstep
