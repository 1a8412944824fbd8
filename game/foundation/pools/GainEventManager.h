#pragma once

#include "framework/core/SceneSingleton.h"
#include "framework/ui/ItemGainEvent.h"
#include "game/foundation/Glimmerstep.h"

#include <vector>

namespace Glimmerstep {

/// Knows the flights of gained icons that are under way.
class GainEventManager : public SceneSingleton<GainEventManager> {
public:
    const std::vector<Ref<ItemGainEvent>>& gainEvents() const { return m_gainEvents; }

    void addGainEvent(ItemGainEvent& gainEvent);
    /// Forgets the flights that have ended.
    void update();
    /// Forgets them all. They fly on.
    void Dispose() { m_gainEvents.clear(); }

private:
    std::vector<Ref<ItemGainEvent>> m_gainEvents;
};

} // namespace Glimmerstep
