/*
 * Runs a batch late in the frame and moves each delayed message into a routine that owns it until
 * it acts.
 */
#include "framework/messages/FrameMsgManager.h"

namespace Zumbrel {

void FrameMsgQueue::onLateFrame() {
    runBatch("frame", [this](std::unique_ptr<Msg> msg) {
        if (msg->delay > 0.0f)
            startRoutine(coDelayAction(std::move(msg)));
        else
            msg->action();
    });
}

void FrameMsgQueue::Dispose() {
    // Delayed messages have already left the queue, so clearing it would not reach them.
    stopAllRoutines();
    MsgQueue::Dispose();
}

Routine FrameMsgQueue::coDelayAction(std::unique_ptr<Msg> msg) {
    const float delay = msg->delay;
    co_await seconds(delay);
    msg->action();
}

} // namespace Zumbrel
