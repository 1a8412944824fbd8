/*
 * Reads JSON leniently and writes it compactly through the atomic file functions.
 */
#include "platform/desktop/services/JsonFile.h"

#include "platform/Files.h"

#include <nlohmann/json.hpp>

namespace Platform {

nlohmann::json readJsonObject(const std::filesystem::path& file) {
    // With exceptions off, bad or empty text gives a discarded value, which is not an object.
    auto value = nlohmann::json::parse(readFile(file).value_or(""), nullptr, false);
    return value.is_object() ? value : nlohmann::json::object();
}

bool writeJsonFile(const std::filesystem::path& file, const nlohmann::json& value) {
    return !writeFileAtomically(file, toJsonLine(value));
}

std::string toJsonLine(const nlohmann::json& value) {
    // Line breaks inside strings are escaped, so the last one is the only one.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

} // namespace Platform
