#pragma once

#include "game/foundation/pools/GameBasePool.h"

namespace Engine {
class LightningLine;
}

namespace Glimmerstep {

/// A pooled bolt from a colour bomb to one of its targets.
class BlockLightningEffect final : public GameBasePool {
public:
    static void build(Object& root);
    /// Strikes with the effect of a BlockEffect row, when its pool has one to give.
    static void show(int effectId, const Object& start, Object& end, float duration);

    /// The bolt starts where `start` is now, and follows `end`.
    void initialize(const Object& start, Object& end, float duration);

private:
    Routine coLive(float duration);

    LightningLine* m_effect = nullptr;
};

} // namespace Glimmerstep
