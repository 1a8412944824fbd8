#pragma once

#include "framework/encoding/Json.h"

namespace Glimmerstep {

/// The switches of a debug build, from "Settings/DebugSettings". Without `isDebug` none of them counts.
struct DebugSettings {
    /// Loads the settings on first use. When they are missing or malformed it throws a Platform::StartupError.
    static DebugSettings& instance();

    /// Sets the log level.
    void initialize() const;

    struct Console {
        int effectiveLevel() const { return customLevel >= 0 ? customLevel : level; }

        int level = 0;        ///< The value of a `Zumbrel::Console::eLevel`.
        int customLevel = -1; ///< Wins over `level` unless negative.
        JSON_FIELDS(level, customLevel)
    };

    struct RealServer {
        bool isAddBotFriendIds = false;
        JSON_FIELDS(isAddBotFriendIds)
    };

    Console console;
    RealServer realServer;
    bool isDebug = false;
    bool isOpenAllStage = false;
    JSON_FIELDS(console, realServer, isDebug, isOpenAllStage)
};

} // namespace Glimmerstep
