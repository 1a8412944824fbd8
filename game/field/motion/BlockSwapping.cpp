/*
 * Keeps one mover for each of the two objects and drops an entry once its block is null, so an
 * empty list means the swap is over.
 */
#include "game/field/motion/BlockSwapping.h"

#include "engine/core/Time.h"

namespace Glimmerstep {

void BlockSwapping::initialize(Object& block1, Object& block2, float moveTime) {
    m_swaps.clear();
    // Both end points are read before either object moves, so neither aims at a place already
    // left.
    addSwap(block1, block2, moveTime);
    addSwap(block2, block1, moveTime);
}

void BlockSwapping::addSwap(Object& start, const Object& end, float moveTime) {
    m_swaps.push_back({start, {}});
    m_swaps.back().mover.initialize(start.position(), end.position(), moveTime);
}

bool BlockSwapping::update(const Curve& curve) {
    for (Swap& swap : m_swaps) {
        swap.mover.update(frameTime().delta(), &curve, nullptr, [&swap](bool arrived, Vec2 position) {
            if (swap.block)
                swap.block->setPosition(position);
            if (arrived)
                swap.block = nullptr;
        });
    }
    std::erase_if(m_swaps, [](const Swap& swap) { return !swap.block; });
    return isEndMove();
}

} // namespace Glimmerstep
