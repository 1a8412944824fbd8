#pragma once

#include "engine/core/Runtime.h"
#include "engine/scene/World.h"
#include "framework/core/TypeName.h"
#include "framework/core/Zumbrel.h"

namespace Zumbrel {

/// The base of a component `T` whose first instance registers itself and survives scene loads; later ones are left
/// alone. `Base` lets a family of managers keep its code out of the template. Overrides of the events below must call
/// these.
template <class T, class Base = Component>
class SimpleSceneSingleton : public Base {
public:
    /// Null when none has registered.
    static T* Instance() { return registered(); }

    void onCreate() override {
        if (!registered()) {
            registered() = static_cast<T*>(this);
            this->object().surviveSceneLoads();
        }
        Base::onCreate();
    }
    void onDestroyed() override {
        Base::onDestroyed();
        registered() = nullptr;
    }
    void onAppQuit() override {
        Base::onAppQuit();
        registered() = nullptr;
    }

protected:
    static Ref<T>& registered() { return Runtime::singleton<Ref<T>>(); }
};

/// A `SimpleSceneSingleton` that is always there when asked for.
template <class T, class Base = Component>
class SceneSingleton : public SimpleSceneSingleton<T, Base> {
public:
    /// The registered instance, or else one found in the scene, or else a new one on an object named after its class.
    static T& Instance() {
        Ref<T>& instance = SceneSingleton::registered();
        if (!instance)
            instance = world().findComponent<T>();
        if (!instance)
            instance = &world().create(shortTypeName(typeid(T))).template add<T>();
        return *instance;
    }
};

} // namespace Zumbrel
