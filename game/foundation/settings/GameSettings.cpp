/*
 * Loads the game settings on the first call of `instance()` and checks them before a caller gets
 * them, so a bad value throws from that call. Later callers share the same object, and
 * `setLanguage` changes it in place.
 */
#include "game/foundation/settings/GameSettings.h"

#include "engine/core/Runtime.h"
#include "framework/encoding/Base64.h"
#include "game/foundation/LanguageHelper.h"
#include "game/foundation/settings/DebugSettings.h"
#include "game/foundation/settings/SettingsFile.h"

namespace Glimmerstep {
namespace {

constexpr std::string_view kPath = "Settings/GameSettings";

// A text that is not valid Base64 gives no bytes and fails just like one of the wrong length.
bool decodesTo(std::string_view base64, std::size_t byteCount) {
    const auto bytes = Base64::decode(base64);
    return bytes && bytes->size() == byteCount;
}

struct LoadedGameSettings {
    LoadedGameSettings() {
        if (!decodesTo(settings.cipher.key, 32) || !decodesTo(settings.cipher.iv, 16))
            rejectSettings(kPath, "cipher.key and cipher.iv must be the Base64 texts of 32 and 16 bytes");
        // The cast turns a negative value into a huge one, so one comparison covers both ends of
        // the range.
        if (static_cast<std::size_t>(settings.app.language) >= kLanguageNames.size())
            rejectSettings(kPath, "app.language is no language");
        if (settings.msg.oneTimeProcessCount < 1)
            rejectSettings(kPath, "msg.oneTimeProcessCount must be at least 1");
    }

    // Members are initialized before the constructor's body runs, so the checks there see the
    // values just read.
    GameSettings settings = readSettings<GameSettings>(kPath);
};

} // namespace

GameSettings& GameSettings::instance() {
    return Runtime::singleton<LoadedGameSettings>().settings;
}

void GameSettings::App::setLanguage() {
    language = LanguageHelper::getDeviceLanguage();
}

const std::string& GameSettings::RealServer::getUrl() const {
    // Outside a debug build `type` is ignored, so its default, Development, still gives the
    // production address.
    if (!DebugSettings::instance().isDebug || type == eType::Production)
        return url.production;
    return type == eType::Staging ? url.staging : url.development;
}

} // namespace Glimmerstep
