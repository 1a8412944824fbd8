/*
 * Keeps posted messages in order under one lock and hands them out in batches of limited size. The
 * lock is held while the messages run, so other threads that post wait for the batch to end.
 */
#include "framework/messages/MsgQueue.h"

#include "framework/core/Console.h"

namespace Zumbrel {

namespace {

constexpr std::ptrdiff_t kBacklogBatches = 3;

} // namespace

void MsgQueue::initialize(int oneTimeProcessCount) {
    m_oneTimeProcessCount = oneTimeProcessCount;
}

void MsgQueue::addMsg(std::unique_ptr<Msg> msg) {
    if (!Console::assertThat(msg != nullptr))
        return;
    const std::scoped_lock lock(m_mutex);
    m_msgs.push_back(std::move(msg));
}

void MsgQueue::Dispose() {
    const std::scoped_lock lock(m_mutex);
    m_msgs.clear();
}

void MsgQueue::runBatch(std::string_view queueName, const std::function<void(std::unique_ptr<Msg>)>& run) {
    const std::scoped_lock lock(m_mutex);
    if (m_msgs.empty())
        return;

    // Messages posted by an action may still run in this batch, but the count keeps it finite.
    for (int taken = 0; taken < m_oneTimeProcessCount && !m_msgs.empty(); ++taken) {
        // Taken off the queue before it runs, so an action may post or clear the queue without
        // touching its own message.
        std::unique_ptr<Msg> msg = std::move(m_msgs.front());
        m_msgs.pop_front();
        try {
            run(std::move(msg));
        } catch (const std::exception& failure) {
            Console::exception(failure);
        }
    }

    // With 10 per batch, the warning starts at 30 messages left over.
    if (std::ssize(m_msgs) >= kBacklogBatches * m_oneTimeProcessCount)
        Console::warning("Over {0} msg count {1}, oneTimeProcessCount {2}", queueName, m_msgs.size(),
                         m_oneTimeProcessCount);
}

} // namespace Zumbrel
