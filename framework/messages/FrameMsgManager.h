#pragma once

#include "framework/core/SceneSingleton.h"
#include "framework/messages/MsgQueue.h"

namespace Zumbrel {

/// A queue that runs one batch late in every frame. A message with a delay leaves it in its turn and acts later.
class FrameMsgQueue : public Component, public MsgQueue {
public:
    void onLateFrame() override;
    /// Also drops the delayed messages that have not acted yet.
    void Dispose() override;

private:
    static Routine coDelayAction(std::unique_ptr<Msg> msg);
};

/// The base of a run's one per-frame queue `T`.
template <class T>
class FrameMsgManager : public SceneSingleton<T, FrameMsgQueue> {};

} // namespace Zumbrel
