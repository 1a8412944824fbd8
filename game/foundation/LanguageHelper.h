#pragma once

#include "game/foundation/eLanguage.h"

namespace Glimmerstep {

namespace LanguageHelper {

/// The device's language where the game is translated into it, and English otherwise.
eLanguage getDeviceLanguage();

/// Its code in `Platform::Device::language`'s form: "ko", "zh-Hant".
std::string_view codeOf(eLanguage language);

} // namespace LanguageHelper

} // namespace Glimmerstep
