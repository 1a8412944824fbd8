#include "game/foundation/ResourceManager.h"

#include "framework/core/Console.h"
#include "game/data/tables/GameTableManager.h"

namespace Glimmerstep {
namespace {

template <class Pointer>
Pointer reportMissing(Pointer resource, std::string_view resPath) {
    if (!resource)
        Console::error("{0} is not found", resPath);
    return resource;
}

} // namespace

Object* ResourceManager::instantiate(std::string_view resPath, Object* parent) const {
    return reportMissing(templates().instantiate(resPath, parent), resPath);
}

Object* ResourceManager::instantiate(IntKey resourceId, Object* parent) const {
    const std::string path = tables().getResourceFullPath(resourceId);
    return path.empty() ? nullptr : instantiate(path, parent);
}

SpritePtr ResourceManager::getSprite(std::string_view resPath) const {
    return reportMissing(findSprite(resPath.substr(resPath.rfind('/') + 1)), resPath);
}

AudioClipPtr ResourceManager::getAudioClip(std::string_view resPath) {
    if (const auto cached = m_clips.find(resPath); cached != m_clips.end())
        return cached->second;
    AudioClipPtr clip = reportMissing(loadAudioClip(resPath), resPath);
    if (clip)
        m_clips.emplace(resPath, clip);
    return clip;
}

AudioClipPtr ResourceManager::getAudioClip(IntKey resourceId) {
    const std::string path = tables().getResourceFullPath(resourceId);
    return path.empty() ? nullptr : getAudioClip(path);
}

} // namespace Glimmerstep
