/*
 * Checks queues that run posted messages in batches, in the order of posting. Tests post small
 * messages that wrap a callback, then step frames and read the letters the callbacks left in ran.
 * One queue is driven by the frames, the other by calling update by hand. Delays, failures,
 * disposal and posting from another thread are each tried against that order.
 */
#include "framework/messages/FrameMsgManager.h"
#include "framework/messages/ThreadMsgManager.h"
#include "tests/support/engine/EngineTest.h"

#include <atomic>
#include <numeric>
#include <thread>

namespace Zumbrel {
namespace {

struct FrameQueue : FrameMsgManager<FrameQueue> {};
struct HandQueue : ThreadMsgManager<HandQueue> {};

class MsgCall : public Msg {
public:
    explicit MsgCall(Action call, float delay = 0) : Msg(0, delay), m_call(std::move(call)) {}
    void action() override { m_call(); }

private:
    Action m_call;
};

class MsgQueueTest : public EngineTest {
protected:
    // Ten is the batch size: up to ten messages run in one frame.
    MsgQueueTest() { queue.initialize(10); }

    Action note(char letter) {
        return [this, letter] { ran += letter; };
    }

    FrameQueue& queue = FrameQueue::Instance();
    std::string ran;
};

TEST_F(MsgQueueTest, RunsOneBatchAFrameAndWarnsFromThreeBatchesBehind) {
    // After the first batch 29 are left, one short of three batches, so there is no warning.
    // Eleven more and a second batch leave exactly 30.
    for (int i = 0; i < 39; ++i)
        queue.post<MsgCall>(note('a'));
    stepFrames();
    EXPECT_EQ(ran.size(), 10u);
    EXPECT_FALSE(hasLogged("Over"));

    for (int i = 0; i < 11; ++i)
        queue.post<MsgCall>(note('b'));
    stepFrames();
    EXPECT_EQ(ran, std::string(20, 'a'));
    EXPECT_TRUE(hasLogged("Over frame msg count 30, oneTimeProcessCount 10"));
}

TEST_F(MsgQueueTest, WhatAnActionPostsRunsInTheSameFrameBehindTheRest) {
    queue.post<MsgCall>([this] { queue.post<MsgCall>(note('c')); });
    queue.post<MsgCall>(note('b'));
    stepFrames();
    EXPECT_EQ(ran, "bc");
}

TEST_F(MsgQueueTest, ADelayCountsScaledTimeAndHoldsNobodyUp) {
    // The two seconds at scale 0 do not count towards the delay. After that 1.4 is still too
    // short, and 1.6 is enough.
    frameTime().setScale(0);
    queue.post<MsgCall>(note('a'), 1.5f);
    queue.post<MsgCall>(note('b'));
    runFor(2);
    frameTime().setScale(1);
    runFor(1.4f);
    EXPECT_EQ(ran, "b");
    runFor(0.2f);
    EXPECT_EQ(ran, "ba");
}

TEST_F(MsgQueueTest, NeitherAFailingNorANullMessageBlocksTheQueue) {
    queue.post<MsgCall>([] { throw std::runtime_error("boom"); });
    // The null message is reported as a failed assertion and skipped, just as the throwing one is
    // logged and passed over.
    queue.addMsg(nullptr);
    queue.post<MsgCall>(note('a'));
    stepFrames();
    expectError("boom");
    expectError("Assertion failed:");
    stepFrames();
    EXPECT_EQ(ran, "a");
}

TEST_F(MsgQueueTest, DisposeDropsWaitingAndDelayedMessagesEvenFromWithinAnAction) {
    queue.post<MsgCall>(note('a'), 0.1f);
    // The rest of the batch already under way must go too, or b would still run after this action.
    queue.post<MsgCall>([this] { queue.Dispose(); });
    queue.post<MsgCall>(note('b'));
    runFor(1);
    EXPECT_EQ(ran, "");
}

TEST_F(MsgQueueTest, AQueueDrainedByHandIgnoresDelays) {
    // With a batch of one, a single update runs one message. If the frame step had drained this
    // queue as well, b would have run too.
    HandQueue::Instance().initialize(1);
    HandQueue::Instance().post<MsgCall>(note('a'), 5.0f);
    HandQueue::Instance().post<MsgCall>(note('b'));
    stepFrames();
    HandQueue::Instance().update();
    EXPECT_EQ(ran, "a");
}

TEST_F(MsgQueueTest, MessagesPostedFromAnotherThreadAllRunInTheirOrder) {
    constexpr int kPosted = 500;
    std::vector<int> order;
    std::atomic<bool> isPosting = true;
    // Only posting happens on this thread. The actions run inside stepFrames on the test's thread,
    // so order needs no lock.
    std::thread poster([&] {
        for (int i = 0; i < kPosted; ++i)
            queue.post<MsgCall>([&order, i] { order.push_back(i); });
        isPosting = false;
    });
    while (isPosting || std::ssize(order) < kPosted)
        stepFrames();
    poster.join();

    std::vector<int> expected(kPosted);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(order, expected);
}

} // namespace
} // namespace Zumbrel
