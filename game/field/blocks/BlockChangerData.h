#pragma once

#include "game/field/blocks/BlockData.h"

namespace Glimmerstep {

/// Cannot be destroyed. At the end of every turn it gives one block around it another colour.
class BlockChangerData final : public BlockData {
public:
    static void build(Object& root);

    void initialize(const BlockDataCreateData& data, bool makingAni, bool isWarpOut) override;
    void doneMatching() override {}
    void turnEnd() override;

private:
    Routine coTurnEnd();
    Block* pickNeighbour() const;

    Object* m_effect = nullptr;
    int m_changeCount = 0;
};

} // namespace Glimmerstep
