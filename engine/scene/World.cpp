/*
 * Builds and frees the objects of the scene tree and passes events to their components. A live
 * component is enlisted for each phase it takes part in, and the run functions walk those lists
 * instead of the tree. Handlers may change the lists while they run, so the loops go by index, and
 * a component that leaves a phase list puts a null in its place. Doomed objects wait in a list of
 * their own until `destroyDoomed` takes them apart.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"

#include <utility>

namespace Engine {

World::World() : m_root(std::make_unique<Object>(Object::Passkey(), "", nullptr)) {}

World::~World() = default;

Object& World::instantiate(const Builder& builder, std::string name, Object* parent) {
    Object& object = (parent ? *parent : *m_root).addChild(std::move(name));
    // An object whose flag is already set belongs to a larger build, and the outermost call
    // finishes it.
    const bool isOutermost = !std::exchange(object.m_isBeingBuilt, true);
    try {
        builder(object);
    } catch (...) {
        object.destroy();
        throw;
    }
    if (isOutermost)
        object.finishBuilding();
    return object;
}

void World::loadScene(std::string name) {
    // A second request before the load replaces the first.
    m_pendingScene = std::move(name);
}

bool World::loadPendingScene() {
    if (!m_pendingScene)
        return false;
    const std::string name = std::move(*m_pendingScene);
    // Cleared before the builder runs, so that a scene that asks for another while it is being
    // built keeps that request for the next call.
    m_pendingScene.reset();
    const Builder* builder = templates().findScene(name);
    if (!builder) {
        writeLog(LogRoute::Error, "There is no scene called " + name);
        return false;
    }
    for (const auto& object : m_root->children())
        if (!object->m_survivesSceneLoads)
            object->destroy();
    // This comes before the name and the count change, so `onDestroyed` handlers that run here
    // still read those of the old scene.
    destroyDoomed();
    m_sceneName = name;
    ++m_scenesLoaded;
    logExceptions([&] {
        sceneUnloaded.emit();
        instantiate(*builder, name);
    });
    return true;
}

Object* World::findByTag(std::string_view tag) {
    // Depth first, an object before its children. An inactive object hides all that is below it.
    // The lambda takes itself as `self` because it cannot name itself.
    const auto search = [tag](const auto& self, const Object& parent) -> Object* {
        for (const auto& child : parent.children()) {
            if (!child->isAmong(Include::ActiveOnly))
                continue;
            if (Object* found = child->tag() == tag ? child.get() : self(self, *child))
                return found;
        }
        return nullptr;
    };
    return tag.empty() ? nullptr : search(search, *m_root);
}

void World::enlist(Component& component) {
    if (!component.m_isStarted)
        m_unstarted.emplace_back(component);
    // `m_phases` of the component is a bit mask: 5 puts it in lists 0 and 2. The slot is noted so
    // that `delist` needs no search.
    for (std::size_t phase = 0; phase < m_phases.size(); ++phase) {
        if (component.m_phases >> phase & 1) {
            component.m_phaseSlots[phase] = std::uint32_t(m_phases[phase].size());
            m_phases[phase].push_back(&component);
        }
    }
}

void World::delist(Component& component) {
    // The entry is nulled and not erased, because a phase may be walking the list and the other
    // components' slots must stay right.
    for (std::size_t phase = 0; phase < m_phases.size(); ++phase)
        if (component.m_phases >> phase & 1)
            m_phases[phase][component.m_phaseSlots[phase]] = nullptr;
}

void World::startComponents() {
    // NOLINTNEXTLINE(modernize-loop-convert): starting one component may activate others.
    for (std::size_t i = 0; i < m_unstarted.size(); ++i) {
        Component* component = m_unstarted[i];
        // A component can be queued twice if it was switched off and on before its start, and the
        // exchange lets `onStart` run once. One that is not live is dropped here, and `enlist`
        // queues it again later.
        if (component && component->m_isLive && !std::exchange(component->m_isStarted, true))
            logExceptions([component] { component->onStart(); });
    }
    m_unstarted.clear();
}

// A component that becomes active during the phase joins in the next frame.
template <class Event>
void World::runPhase(Component::Phase phase, Event event) {
    std::vector<Component*>& components = m_phases[phase];
    // Closing the gaps moves components, so their slots are numbered anew: {A, null, B} becomes
    // {A, B}, and B's slot goes from 2 to 1. This happens only before the walk, never during it.
    if (std::erase(components, nullptr) > 0)
        for (std::uint32_t slot = 0; slot < components.size(); ++slot)
            components[slot]->m_phaseSlots[phase] = slot;
    // The count is taken before the first event, which leaves out components that join during the
    // walk. Those that leave during it are found null and skipped.
    for (std::size_t slot = 0, count = components.size(); slot < count; ++slot)
        if (Component* component = components[slot])
            logExceptions([&] { event(*component); });
}

void World::runFrame() {
    runPhase(Component::kFramePhase, [](Component& component) { component.onFrame(); });
}

void World::runAnimation() {
    runPhase(Component::kAnimatePhase, [](Component& component) {
        if (!component.object().isMotionHeld())
            component.onAnimate();
    });
}

void World::runLateFrame() {
    // A component enlisted since the last `startComponents` has not had its `onStart` yet, and
    // must not get a late frame before it.
    runPhase(Component::kLateFramePhase, [](Component& component) {
        if (component.m_isStarted)
            component.onLateFrame();
    });
}

void World::runLayout() {
    runPhase(Component::kLayoutPhase, [](Component& component) { component.onLayout(); });
}

void World::drawOverlays(DrawList& list) {
    runPhase(Component::kOverlayPhase, [&list](Component& component) { component.onDrawOverlay(list); });
}

void World::collectComponents(Object& top, std::vector<Component*>& components) {
    for (const auto& component : top.m_components)
        if (component->m_isCreated)
            components.push_back(component.get());
    for (const auto& child : top.m_children)
        collectComponents(*child, components);
}

std::vector<Component*> World::createdComponents(Object& top) {
    // The list is complete before any handler runs, so handlers can add children or components
    // without upsetting the walk. What they add misses the event.
    std::vector<Component*> components;
    collectComponents(top, components);
    return components;
}

void World::destroyDoomed() {
    // NOLINTNEXTLINE(modernize-loop-convert): destroying one object may doom others.
    for (std::size_t i = 0; i < m_doomed.size(); ++i)
        if (Object* object = m_doomed[i])
            destroyNow(*object);
    m_doomed.clear();
}

void World::destroyNow(Object& object) {
    // Switched off first, so that `onDestroyed` comes after the object has gone inactive.
    object.setActive(false);
    for (Component* component : createdComponents(object))
        logExceptions([component] { component->onDestroyed(); });
    // Whatever those handlers switched back on must still leave the phase lists before it is freed.
    for (Component* component : createdComponents(object))
        if (std::exchange(component->m_isLive, false))
            delist(*component);
    object.detach();
}

void World::notifyPause(bool isPaused) {
    // Liveness is checked at each component's turn, since an earlier handler may have switched it
    // off. `notifyQuit` makes no such check and reaches inactive components too.
    for (Component* component : createdComponents(*m_root))
        if (component->m_isLive)
            logExceptions([&] { component->onAppPause(isPaused); });
}

void World::notifyQuit() {
    for (Component* component : createdComponents(*m_root))
        logExceptions([component] { component->onAppQuit(); });
}

} // namespace Engine
