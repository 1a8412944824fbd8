#pragma once

#include "framework/core/Zumbrel.h"
#include "framework/encoding/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace Zumbrel {

/// The base of the records that are stored as JSON; each lists its fields with JSON_FIELDS.
struct SerializeData {
    bool operator==(const SerializeData&) const = default;
};

namespace Serializer {

/// Replaces the file all at once. Throws std::system_error when it cannot be written.
void writeText(std::string_view filename, std::string_view text);

template <class T>
void write(std::string_view filename, const T& data) {
    writeText(filename, Json::write(data));
}

} // namespace Serializer

namespace Deserializer {

/// The text resource at `filename`. Logs an error when there is none.
std::optional<std::string> readText(std::string_view filename);

/// Nothing when there is no such resource. Throws Json::Error when it is not a `T`.
template <class T>
std::optional<T> read(std::string_view filename) {
    const std::optional<std::string> text = readText(filename);
    return text ? std::optional(Json::read<T>(*text)) : std::nullopt;
}

} // namespace Deserializer

} // namespace Zumbrel
