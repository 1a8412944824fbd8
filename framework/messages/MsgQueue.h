#pragma once

#include "framework/messages/Msg.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

namespace Zumbrel {

/// Messages that wait, first in, first out, to be run in batches. Any thread may post.
class MsgQueue {
public:
    virtual ~MsgQueue() = default;

    /// Sets the most messages that one batch takes. Until then none are taken.
    virtual void initialize(int oneTimeProcessCount);
    /// A null message is refused.
    virtual void addMsg(std::unique_ptr<Msg> msg);
    /// Makes a message and adds it.
    template <class M, class... Args>
    void post(Args&&... args) {
        addMsg(std::make_unique<M>(std::forward<Args>(args)...));
    }
    /// Drops every message that has not run.
    virtual void Dispose();

protected:
    /// Hands one batch to `run`, message by message, and warns under `queueName` when a backlog remains. A message
    /// that throws is logged and dropped.
    void runBatch(std::string_view queueName, const std::function<void(std::unique_ptr<Msg>)>& run);

private:
    std::recursive_mutex m_mutex; ///< Held for a whole batch, whose actions may post.
    std::deque<std::unique_ptr<Msg>> m_msgs;
    int m_oneTimeProcessCount = 0;
};

} // namespace Zumbrel
