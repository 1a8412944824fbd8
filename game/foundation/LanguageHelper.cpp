/*
 * Turns the device's language code into an eLanguage and back, using the position in one list of
 * codes as the enum's value.
 */
#include "game/foundation/LanguageHelper.h"

#include "engine/core/Runtime.h"
#include "platform/Device.h"
#include "platform/Services.h"

#include <algorithm>

namespace Glimmerstep {
namespace {

// Must keep the order of eLanguage, since positions are cast to it: "zh-Hant" at 4 is Tw.
constexpr std::array<std::string_view, kLanguageNames.size()> kCodes = {
    "ko", "en", "ja", "zh-Hans", "zh-Hant", "vi", "th", "ru", "id", "fr", "es", "pt", "de", "tr"};
constexpr eLanguage kLastTranslated = eLanguage::Fr;

} // namespace

eLanguage LanguageHelper::getDeviceLanguage() {
    const auto code = std::ranges::find(kCodes, Engine::platform().device().language());
    const auto language = static_cast<eLanguage>(code - kCodes.begin());
    // An unknown code gives position 14, past Fr (9), so it ends as English, as do Es to Tr.
    return language <= kLastTranslated ? language : eLanguage::En;
}

std::string_view LanguageHelper::codeOf(eLanguage language) {
    return kCodes.at(static_cast<std::size_t>(language));
}

} // namespace Glimmerstep
