#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"

namespace Engine {

/// The scene tree: the objects of the loaded scene and those that outlive it. It sends the components their events.
class World {
public:
    World();
    ~World();

    /// The hidden parent of the top-level objects.
    Object& root() { return *m_root; }
    /// A new, empty top-level object.
    Object& create(std::string name) { return m_root->addChild(std::move(name)); }
    /// A new last child of `parent` (top-level for null), filled by `builder`.
    Object& instantiate(const Builder& builder, std::string name, Object* parent = nullptr);

    /// Replaces the scene at the beginning of the next frame. The builder's root object is named after the scene.
    void loadScene(std::string name);
    const std::string& sceneName() const { return m_sceneName; }
    /// How many scenes have been built, this one included.
    std::uint64_t scenesLoaded() const { return m_scenesLoaded; }
    /// Emitted between the end of one scene and the building of the next.
    Signal<> sceneUnloaded;

    /// The first active object that bears `tag`.
    Object* findByTag(std::string_view tag);
    /// The first active object called `name`; see `Object::find`.
    Object* find(std::string_view name) { return m_root->find(name, Include::ActiveOnly); }
    /// The first `T` on an active object.
    template <class T>
    T* findComponent() {
        const std::vector<T*> matches = m_root->getAllInChildren<T>();
        return matches.empty() ? nullptr : matches.front();
    }

    // The steps of a frame, for `Runtime`

    bool loadPendingScene();
    void startComponents();
    void runFrame();
    void runAnimation();
    void runLateFrame();
    void runLayout();
    void drawOverlays(DrawList& list);
    void destroyDoomed();
    void notifyPause(bool isPaused);
    void notifyQuit();

private:
    friend class Component;
    friend class Object;

    void enlist(Component& component);
    void delist(Component& component);
    template <class Event>
    void runPhase(Component::Phase phase, Event event);
    static void collectComponents(Object& top, std::vector<Component*>& components);
    std::vector<Component*> createdComponents(Object& top);
    void destroyNow(Object& object);

    std::unique_ptr<Object> m_root;
    /// The live components of each phase in the order they became active; null where one has left.
    std::array<std::vector<Component*>, Component::kPhaseCount> m_phases;
    std::vector<Ref<Component>> m_unstarted;
    std::vector<Ref<Object>> m_doomed;
    std::string m_sceneName;
    std::uint64_t m_scenesLoaded = 0;
    std::optional<std::string> m_pendingScene;
};

World& world();

} // namespace Engine
