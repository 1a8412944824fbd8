/*
 * Keeps a list of references to gain events, adding an event only if it isn't there yet and
 * dropping references that have become empty.
 */
#include "game/foundation/pools/GainEventManager.h"

#include <algorithm>

namespace Glimmerstep {

void GainEventManager::addGainEvent(ItemGainEvent& gainEvent) {
    if (std::ranges::count(m_gainEvents, &gainEvent, &Ref<ItemGainEvent>::get) == 0)
        m_gainEvents.emplace_back(gainEvent);
}

void GainEventManager::update() {
    std::erase_if(m_gainEvents, [](const Ref<ItemGainEvent>& gainEvent) { return !gainEvent; });
}

} // namespace Glimmerstep
