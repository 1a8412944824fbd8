#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "framework/core/IntKey.h"
#include "framework/core/PlainSingleton.h"
#include "game/foundation/Glimmerstep.h"
#include "game/foundation/eResource.h"

#include <map>
#include <string>
#include <string_view>

namespace Glimmerstep {

/// The way to the game's templates, sounds and sprites, by path or by Resource id. What is missing is logged as an
/// error and gives null.
class ResourceManager : public PlainSingleton<ResourceManager> {
public:
    /// Builds a template, at the top of the scene when there is no parent.
    Object* instantiate(std::string_view resPath, Object* parent = nullptr) const;
    Object* instantiate(IntKey resourceId, Object* parent = nullptr) const;
    /// The same, giving the component `T` of the new object.
    template <class T, class PathOrId>
    T* instantiate(const PathOrId& resource, Object* parent = nullptr) const {
        Object* copy = instantiate(resource, parent);
        return copy ? copy->get<T>() : nullptr;
    }

    /// Sprites are known by the last part of their path alone.
    SpritePtr getSprite(std::string_view resPath) const;

    /// Each clip is loaded once.
    AudioClipPtr getAudioClip(std::string_view resPath);
    AudioClipPtr getAudioClip(IntKey resourceId);

    /// Forgets the loaded clips.
    void Dispose() { m_clips.clear(); }

private:
    std::map<std::string, AudioClipPtr, std::less<>> m_clips;
};

} // namespace Glimmerstep
