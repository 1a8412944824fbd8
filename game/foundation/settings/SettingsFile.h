/*
 * Reads a settings resource and parses it into a struct, turning both a missing file and a parse
 * error into a StartupError that names the file.
 */
#pragma once

#include "engine/core/Resources.h"
#include "framework/encoding/Json.h"
#include "game/foundation/Glimmerstep.h"
#include "platform/StartupError.h"

#include <fmt/format.h>

namespace Glimmerstep {

/// The game cannot start with these settings.
[[noreturn]] inline void rejectSettings(std::string_view path, std::string_view reason) {
    // The path comes without its extension: "Settings/GameSettings" is reported as
    // Settings/GameSettings.json.
    throw Platform::StartupError(fmt::format("The settings file {}.json can't be used: {}.", path, reason));
}

template <class Settings>
Settings readSettings(std::string_view path) {
    const std::optional<std::string> text = resources().readText(path);
    if (!text)
        rejectSettings(path, "it is missing");
    try {
        return Json::read<Settings>(*text);
    } catch (const Json::Error& error) {
        // This call never returns, so no path leaves the function without a value.
        rejectSettings(path, error.what());
    }
}

} // namespace Glimmerstep
