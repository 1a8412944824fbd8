#pragma once

#include "framework/core/Zumbrel.h"

namespace Zumbrel {

/// Something to be done when a message queue gets to it.
class Msg {
public:
    explicit Msg(int priority = 0, float delay = 0.0f) : priority(priority), delay(delay) {}
    virtual ~Msg() = default;

    virtual void action() {}

    /// For the poster's own use; the queues run messages in the order of posting.
    int priority;
    /// Seconds of scaled time between leaving a per-frame queue and the action.
    float delay;
};

} // namespace Zumbrel
