/*
 * Reads the debug settings into a runtime singleton and applies their log level.
 */
#include "game/foundation/settings/DebugSettings.h"

#include "engine/core/Runtime.h"
#include "framework/core/Console.h"
#include "game/foundation/settings/SettingsFile.h"

namespace Glimmerstep {

DebugSettings& DebugSettings::instance() {
    struct Loaded {
        DebugSettings settings = readSettings<DebugSettings>("Settings/DebugSettings");
    };
    return Runtime::singleton<Loaded>().settings;
}

void DebugSettings::initialize() const {
    using eLevel = Zumbrel::Console::eLevel;
    // `isDebug` decides first: without it the level is Off whatever `console` holds. With it,
    // customLevel 2 beats level 0.
    Zumbrel::Console::setLevel(isDebug ? static_cast<eLevel>(console.effectiveLevel()) : eLevel::Off);
}

} // namespace Glimmerstep
