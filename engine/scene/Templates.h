#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

/// Fills an empty object with children and components. No component hears an event before the outermost builder has
/// returned, so a builder can wire them in any order.
using Builder = std::function<void(Object& root)>;

/// The builders of the game's objects by resource path, and of its scenes by name.
class Templates {
public:
    /// Throws when the path is taken.
    void add(std::string path, Builder builder);
    void addScene(std::string_view name, Builder builder);

    const Builder* find(std::string_view path) const;
    const Builder* findScene(std::string_view name) const;
    std::vector<std::string> paths() const;

    /// Builds the template at `path`, named after the path's last part. Null when there is no such template.
    Object* instantiate(std::string_view path, Object* parent = nullptr) const;

private:
    using Builders = std::map<std::string, Builder, std::less<>>;

    Builders m_objects;
    Builders m_scenes;
};

Templates& templates();

} // namespace Engine
