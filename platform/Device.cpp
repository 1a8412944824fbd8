/*
 * Reduces a locale to its language code, adding the script for Chinese.
 */
#include "platform/Device.h"

#include <unicode/locid.h>

namespace Platform {

std::string Device::language() const {
    icu::Locale parsed(locale().c_str());
    std::string code = parsed.getLanguage();
    if (code != "zh")
        return code;

    // "zh_TW" names no script; the likely subtags supply "Hant".
    UErrorCode status = U_ZERO_ERROR;
    parsed.addLikelySubtags(status);
    return code + "-" + parsed.getScript();
}

} // namespace Platform
