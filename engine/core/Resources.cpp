/*
 * Resolves resource paths against a list of mounted folders and lets text be replaced from memory.
 * A later mount stands before the earlier ones, and `find` falls through to those when it lacks
 * the file. `readText` asks the overrides before it looks on disk.
 */
#include "engine/core/Resources.h"

#include "platform/Files.h"

#include <algorithm>

namespace Engine {

namespace {

// Compares whole components: "a/../b" is refused, "a..b" passes.
bool staysInside(const std::filesystem::path& relative) {
    return relative.is_relative() && std::find(relative.begin(), relative.end(), "..") == relative.end();
}

} // namespace

Resources::Resources(std::filesystem::path folder) {
    // The empty prefix matches every path, so this folder is the last resort.
    mount("", std::move(folder));
}

std::optional<std::filesystem::path> Resources::find(std::string_view path, std::string_view extension) const {
    for (const auto& [prefix, folder] : m_mounts) {
        if (!path.starts_with(prefix))
            continue;
        const std::filesystem::path relative = std::string(path.substr(prefix.size())).append(extension);
        std::error_code unreadable;
        if (staysInside(relative) && std::filesystem::is_regular_file(folder / relative, unreadable))
            return folder / relative;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::readText(std::string_view path) const {
    // An override without text returns here too, which hides a file on disk.
    if (const auto overridden = m_overrides.find(path); overridden != m_overrides.end())
        return overridden->second;
    for (const char* extension : {".txt", ".json"})
        if (const auto file = find(path, extension))
            return Platform::readFile(*file);
    return std::nullopt;
}

void Resources::mount(std::string prefix, std::filesystem::path folder) {
    m_mounts.insert(m_mounts.begin(), {std::move(prefix), std::move(folder)});
}

void Resources::overrideText(std::string path, std::optional<std::string> text) {
    m_overrides.insert_or_assign(std::move(path), std::move(text));
}

} // namespace Engine
