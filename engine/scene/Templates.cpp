/*
 * Keeps object builders by path and scene builders by name, and builds objects from the former
 * through the world. An object path can be added only once, while a scene added again replaces the
 * earlier one.
 */
#include "engine/scene/Templates.h"

#include "engine/scene/World.h"

#include <stdexcept>

namespace Engine {

void Templates::add(std::string path, Builder builder) {
    // The key is copied, not moved, so that `path` is still whole for the message.
    if (!m_objects.try_emplace(path, std::move(builder)).second)
        throw std::logic_error("Two templates have the path " + path);
}

void Templates::addScene(std::string_view name, Builder builder) {
    m_scenes.insert_or_assign(std::string(name), std::move(builder));
}

const Builder* Templates::find(std::string_view path) const {
    const auto found = m_objects.find(path);
    return found == m_objects.end() ? nullptr : &found->second;
}

const Builder* Templates::findScene(std::string_view name) const {
    const auto found = m_scenes.find(name);
    return found == m_scenes.end() ? nullptr : &found->second;
}

std::vector<std::string> Templates::paths() const {
    std::vector<std::string> paths;
    paths.reserve(m_objects.size());
    for (const auto& [path, builder] : m_objects)
        paths.push_back(path);
    return paths;
}

Object* Templates::instantiate(std::string_view path, Object* parent) const {
    const Builder* builder = find(path);
    if (!builder)
        return nullptr;
    // "ui/Button" gives "Button". Without a slash, `npos + 1` wraps to 0 and the whole path is the
    // name.
    return &world().instantiate(*builder, std::string(path.substr(path.rfind('/') + 1)), parent);
}

} // namespace Engine
