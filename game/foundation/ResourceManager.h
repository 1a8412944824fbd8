#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "framework/core/IntKey.h"
#include "framework/core/PlainSingleton.h"
#include "game/foundation/Glimmerstep.h"
#include "game/foundation/eResource.h"

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace Glimmerstep {

/// How each kind of resource is found by its path: a template (`Builder`), a sound (`AudioClip`) or a sprite.
template <class T>
struct ResourceLoader;

template <>
struct ResourceLoader<Builder> {
    /// The registry of templates lasts as long as the run, so the cache needs only to point at them.
    static const Builder* load(std::string_view path) { return templates().find(path); }
};

template <>
struct ResourceLoader<AudioClip> {
    static AudioClipPtr load(std::string_view path) { return loadAudioClip(path); }
};

template <>
struct ResourceLoader<Sprite> {
    static SpritePtr load(std::string_view path) { return findSprite(path); }
};

template <class T>
using ResourcePtr = decltype(ResourceLoader<T>::load(""));

/// The way to the game's templates, sounds and sprites, by path or by Resource id. Each path is loaded once and kept
/// as the kind that it was first asked for; what is missing is logged as an error, gives null, and is looked for
/// again the next time.
class ResourceManager : public PlainSingleton<ResourceManager> {
public:
    /// A step of the start, before anything is asked for: the cache fills itself as the game goes.
    void initialize() {}

    /// The resource of kind `T` at the path. A path that was first loaded as another kind gives null, unreported.
    template <class T>
    ResourcePtr<T> getResource(std::string_view resPath) {
        if (const std::any* cached = findCached(resPath)) {
            const auto* resource = std::any_cast<ResourcePtr<T>>(cached);
            return resource ? *resource : nullptr;
        }
        ResourcePtr<T> resource = ResourceLoader<T>::load(resPath);
        keep(resPath, resource);
        return resource;
    }
    /// The same at the path of a Resource row.
    template <class T>
    ResourcePtr<T> getResource(IntKey resourceId) {
        const std::string path = pathOf(resourceId);
        return path.empty() ? nullptr : getResource<T>(path);
    }

    /// Builds a template, at the top of the scene when there is no parent.
    Object* instantiate(std::string_view resPath, Object* parent = nullptr);
    Object* instantiate(IntKey resourceId, Object* parent = nullptr);
    /// The same, giving the component `T` of the new object. A copy without one is logged and destroyed, and gives
    /// null.
    template <class T, class PathOrId>
    T* instantiate(const PathOrId& resource, Object* parent = nullptr) {
        Object* copy = instantiate(resource, parent);
        T* component = copy ? copy->get<T>() : nullptr;
        if (copy && !component)
            dropWithoutComponent(*copy);
        return component;
    }

    /// A sprite of the atlases by the last part of its path, or else the sprite at the whole path.
    SpritePtr getSprite(std::string_view resPath);

    /// Forgets everything that was loaded.
    void Dispose() { m_resources.clear(); }

private:
    static std::string pathOf(IntKey resourceId);
    const std::any* findCached(std::string_view resPath) const;
    /// Reports a resource that is missing, and keeps one that is not.
    template <class Pointer>
    void keep(std::string_view resPath, const Pointer& resource) {
        if (resource)
            m_resources.emplace(resPath, resource);
        else
            reportMissing(resPath);
    }
    static void reportMissing(std::string_view resPath);
    static void dropWithoutComponent(Object& copy);

    std::map<std::string, std::any, std::less<>> m_resources;
};

} // namespace Glimmerstep
