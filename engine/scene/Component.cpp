/*
 * Combines the created, enabled and active flags into one live state, and tells the world and the
 * component only when that state changes.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/World.h"

namespace Engine {

void Component::setEnabled(bool isEnabled) {
    m_isEnabled = isEnabled;
    updateLiveness();
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (m_object->m_isBeingBuilt)
        writeLog(LogRoute::Error, "A routine cannot start while " + m_object->path() + " is being built");
    if (m_object->m_isBeingBuilt || !m_object->isActiveInHierarchy())
        return {};
    return routineRunner().start(*this, std::move(routine));
}

void Component::create() {
    if (!std::exchange(m_isCreated, true))
        logExceptions([this] { onCreate(); });
}

void Component::updateLiveness() {
    const bool isLive = m_isCreated && m_isEnabled && m_object->isActiveInHierarchy();
    // The new state is stored before the callbacks, so an `onActivate` that disables its own
    // component gets a nested `onDeactivate` at once.
    if (std::exchange(m_isLive, isLive) == isLive)
        return;
    if (isLive)
        world().enlist(*this);
    else
        world().delist(*this);
    logExceptions([&] { isLive ? onActivate() : onDeactivate(); });
}

} // namespace Engine
