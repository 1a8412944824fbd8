#pragma once

#include "platform/Services.h"

namespace Glimmerstep::Autoplay {

/// A network that can go away: while it is down, the device reports no connection and every exchange fails.
struct Network {
    bool isUp = true;

    /// Puts itself in front of the device and the HTTP client among `parts`.
    void intercept(Platform::Services::Parts& parts);
};

} // namespace Glimmerstep::Autoplay
