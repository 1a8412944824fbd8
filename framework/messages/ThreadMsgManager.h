#pragma once

#include "framework/core/PlainSingleton.h"
#include "framework/messages/MsgQueue.h"

namespace Zumbrel {

/// The base of a run's one queue `T` that its owner drains by hand.
template <class T>
class ThreadMsgManager : public PlainSingleton<T>, public MsgQueue {
public:
    /// Runs one batch. Delays are ignored.
    void update() {
        runBatch("thread", [](std::unique_ptr<Msg> msg) { msg->action(); });
    }
};

} // namespace Zumbrel
