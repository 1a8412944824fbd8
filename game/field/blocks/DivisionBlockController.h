#pragma once

#include "game/field/blocks/BlockData.h"

#include <vector>

namespace Glimmerstep {

/// Spreads the slime by one cell a turn: on from the newest patch while it has room, else from the oldest that has.
class DivisionBlockController {
public:
    explicit DivisionBlockController(GameFieldManager& fieldMgr) : m_fieldMgr(fieldMgr) {}

    /// Records whether slime was destroyed, which holds back the next spread.
    void isDamaged(bool damaged) { m_isDamaged = damaged; }

    /// Forgets the slime that has left the board.
    void clear();
    /// Lists the slime that is not listed yet, and picks the cell that it spreads to.
    void collectAllDivisionBlock();
    void setLatestBlock() { m_latestBlock = searchLatestBlock(); }
    /// Spreads to that cell.
    void createDivisionBlock();

    /// The cell that was picked, or null.
    Block* latestBlock() const { return m_latestBlock; }
    int getCount() const;

private:
    Block* searchLatestBlock() const;

    GameFieldManager& m_fieldMgr;
    Block* m_latestBlock = nullptr;
    std::vector<BlockDataRef> m_blockdatas;
    bool m_isDamaged = false;
};

} // namespace Glimmerstep
