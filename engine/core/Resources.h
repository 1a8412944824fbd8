#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The files shipped with the game, named by resource path: "Table/BlockTable", "Sound/SE/SEClick".
class Resources {
public:
    explicit Resources(std::filesystem::path folder);

    /// The file at `path` plus `extension` (".ogg"). A path that would leave the resource folder finds nothing.
    std::optional<std::filesystem::path> find(std::string_view path, std::string_view extension = "") const;
    /// The text resource at `path`, which is a .txt or a .json file.
    std::optional<std::string> readText(std::string_view path) const;

    /// Looks in `folder` first for the paths that begin with `prefix` ("Stage/").
    void mount(std::string prefix, std::filesystem::path folder);
    /// Answers `readText` for one path from memory; with no text, the resource reads as missing.
    void overrideText(std::string path, std::optional<std::string> text);

private:
    struct Mount {
        std::string prefix;
        std::filesystem::path folder;
    };

    std::vector<Mount> m_mounts;
    std::map<std::string, std::optional<std::string>, std::less<>> m_overrides;
};

Resources& resources();

} // namespace Engine
