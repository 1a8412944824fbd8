#pragma once

#include "engine/core/Math.h"
#include "game/foundation/pools/GameBasePool.h"

namespace Engine {
class Text;
}

namespace Glimmerstep {

/// A pooled number that floats up from where it was scored.
class BlockScoreEffect final : public GameBasePool {
public:
    static void build(Object& root);

    void initialize(Vec2 pos, float rotation, Vec2 scale, int score, Color color);

private:
    Routine coLive();

    Text* m_score = nullptr;
    float m_disposeTime = 0;
};

} // namespace Glimmerstep
