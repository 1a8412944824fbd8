/*
 * Finds the path of a resource and builds or fetches what lies there, going through the cache of
 * getResource. Calls by id first turn the id into a path, then join the calls by path.
 */
#include "game/foundation/ResourceManager.h"

#include "engine/scene/World.h"
#include "framework/core/Console.h"
#include "game/data/tables/GameTableManager.h"

namespace Glimmerstep {

Object* ResourceManager::instantiate(std::string_view resPath, Object* parent) {
    const Builder* builder = getResource<Builder>(resPath);
    // The copy is named by the last part of the path: "Message/UIMessageWindow" gives
    // "UIMessageWindow". Without a slash, rfind gives npos, which wraps to 0 when 1 is added, so
    // the whole path is the name.
    return builder ? &world().instantiate(*builder, std::string(resPath.substr(resPath.rfind('/') + 1)), parent)
                   : nullptr;
}

Object* ResourceManager::instantiate(IntKey resourceId, Object* parent) {
    const std::string path = pathOf(resourceId);
    return path.empty() ? nullptr : instantiate(path, parent);
}

SpritePtr ResourceManager::getSprite(std::string_view resPath) {
    // This first search bypasses the cache and logs nothing when it fails; only the search by
    // whole path reports a missing sprite.
    SpritePtr sprite = findSprite(resPath.substr(resPath.rfind('/') + 1));
    return sprite ? sprite : getResource<Sprite>(resPath);
}

std::string ResourceManager::pathOf(IntKey resourceId) {
    return tables().getResourceFullPath(resourceId);
}

const std::any* ResourceManager::findCached(std::string_view resPath) const {
    const auto cached = m_resources.find(resPath);
    return cached != m_resources.end() ? &cached->second : nullptr;
}

void ResourceManager::reportMissing(std::string_view resPath) {
    Console::error("{0} is not found", resPath);
}

void ResourceManager::dropWithoutComponent(Object& copy) {
    // The path is read for the log before the copy is destroyed.
    Console::error("{0} lacks the part that the game asked for", copy.path());
    copy.destroy();
}

} // namespace Glimmerstep
