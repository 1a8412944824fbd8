#pragma once

#include "engine/scene/Object.h"
#include "framework/math/Mover.h"
#include "game/foundation/Glimmerstep.h"

#include <vector>

namespace Glimmerstep {

/// Moves two objects into each other's places.
class BlockSwapping {
public:
    void initialize(Object& block1, Object& block2, float moveTime);
    /// Advances by one frame, eased by `curve`. Returns `isEndMove`.
    bool update(const Curve& curve);
    bool isEndMove() const { return m_swaps.empty(); }

private:
    struct Swap {
        Ref<Object> block;
        Mover mover;
    };

    void addSwap(Object& start, const Object& end, float moveTime);

    std::vector<Swap> m_swaps;
};

} // namespace Glimmerstep
