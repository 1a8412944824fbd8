#pragma once

#include "engine/scene/Routine.h"
#include "game/field/grid/BlockSwapData.h"
#include "game/field/matching/BlockMatchingResult.h"

namespace Glimmerstep {

class Block;
class GameFieldManager;

/// What sets a round of matching off: a swap that makes a shape, a swap that mixes two blocks, or no swap at all.
enum class eMatchingState { Normal, Mix, Free };

/// Finds shapes, clears them, scores them and makes the special blocks that they earn. Shapes, scores and special
/// blocks all come from the rule tables.
class BlockMatching {
public:
    explicit BlockMatching(GameFieldManager& fieldMgr) : m_fieldMgr(fieldMgr) {}

    // Resolving

    /// Resolves a swap after a short pause. Special blocks appear where the swapped blocks arrived.
    void firstMatching(eMatchingState state, const BlockSwapData& swapData);
    /// True until that is done, and for a mix until its action has ended. Nothing falls meanwhile.
    bool isFirstMatching() const { return m_isFirstMatching; }
    /// Resolves the shape at one cell. A special block appears anywhere in it.
    void freeMatching(const Block& block);
    void freeMatchingAll();
    void matchingByResult(const BlockMatchingResult& result, const BlockSwapData& swapData);
    void matchingByFreeResult(const BlockMatchingResult& result);

    // Searching, among the layers that have come to rest. Those in a shape stop landing.

    static BlockMatchingResult getResult(const BlockSwapData& swapData, const FieldManager& fieldMgr);
    static BlockMatchingResult getFreeResult(const Block& block);
    static BlockMatchingResult getMixMatchingResult(const BlockSwapData& swapData, const FieldManager& fieldMgr);

    // Asking, whatever the layers are doing. Nothing changes.

    static bool isEnableMatching(Coord coord, const FieldManager& fieldMgr);
    static bool isEnableMatching(const BlockSwapData& swapData, const FieldManager& fieldMgr);
    static bool isAllEnableMatching(const FieldManager& fieldMgr);
    static bool isEnableMixMatching(const BlockSwapData& swapData, const FieldManager& fieldMgr);

private:
    using Result = BlockMatchingResult::Result;

    Routine coFirstMatching(eMatchingState state, BlockSwapData swapData);
    void startMix(const BlockSwapData& swapData);
    void hit(const Result& result);
    Block* pickCellForSpecial(const Result& shape) const;

    GameFieldManager& m_fieldMgr;
    bool m_isFirstMatching = false;
};

} // namespace Glimmerstep
