#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>

namespace Platform {

/// The object that a file holds; an empty one when the file is missing or damaged.
nlohmann::json readJsonObject(const std::filesystem::path& file);

/// Replaces the file atomically. False when it could not be written.
bool writeJsonFile(const std::filesystem::path& file, const nlohmann::json& value);

/// The value on one line. Bytes that are not UTF-8 are replaced.
std::string toJsonLine(const nlohmann::json& value);

} // namespace Platform
