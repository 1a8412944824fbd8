/*
 * Lists each layer it is given once, until update drops it.
 */
#include "game/field/blocks/BlockStateCounter.h"

#include <algorithm>

namespace Glimmerstep {

void BlockStateCounter::addData(BlockData& layer) {
    if (std::ranges::find(m_blockDatas, &layer, &BlockDataRef::get) == m_blockDatas.end())
        m_blockDatas.emplace_back(&layer);
}

void BlockStateCounter::update() {
    // The pointer parameter converts each reference, giving null for an ended life.
    std::erase_if(m_blockDatas, [](const BlockData* layer) { return !layer || layer->isAtRest(); });
}

} // namespace Glimmerstep
