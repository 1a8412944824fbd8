#pragma once

#include <functional>

namespace Glimmerstep {

enum class eGameSocialResult {
    Fail = 0,
    Success = 1,
    InternetReachable = 2, ///< The device is offline.
    NotLogin = 3,
    NoCloudData = 4,
};

/// Always optional.
using GameSocialCallback = std::function<void(eGameSocialResult)>;

} // namespace Glimmerstep
