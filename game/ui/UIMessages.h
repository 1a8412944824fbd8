#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "framework/messages/Msg.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/messages/RefreshMessages.h"
#include "game/foundation/messages/WindowMessages.h"

// The messages that the screens send each other, posted with `postMsg<M>(arguments)`. All but `MsgGoWorldMap` do their
// work as they are made. Those that the lower layers send too are in the two headers included above.
namespace Glimmerstep {

/// Grants a reward and shows what it held. The reward is granted even when an earlier one is still on show; `callback`
/// runs only when this one's own window is closed.
struct MsgAcquireItemMessageWindow : Msg {
    MsgAcquireItemMessageWindow(int rewardItemId, int itemCount, Action callback = {});
};

/// Asks whether to leave the game, and leaves on Yes.
struct MsgAskQuit : Msg {
    MsgAskQuit();
};

/// Has a dancer build its shortcut button again.
struct MsgDancerShortCutRefresh : Msg {
    MsgDancerShortCutRefresh(int clubId, int dancerId) { signal().emit(clubId, dancerId); }
    /// Where the lobby's clubs listen.
    static Signal<int, int>& signal();
};

/// Loads the world map behind the curtain when the queue gets to it. `callback` runs once the map is built. From a
/// stage that the editor started, it leads back to the editor.
class MsgGoWorldMap : public Msg {
public:
    explicit MsgGoWorldMap(Action callback = {}, float delay = 0);
    void action() override;

private:
    Action m_callback;
};

/// In the play scene, opens the window of the stage after `curStageId` once the present stage window has gone.
struct MsgOpenNextStageWindow : Msg {
    explicit MsgOpenNextStageWindow(int curStageId);
};

/// Offers the one-time star pack, unless the player has bought it.
struct MsgOpenPurchaseStarMessageWindow : Msg {
    MsgOpenPurchaseStarMessageWindow();
};

} // namespace Glimmerstep
