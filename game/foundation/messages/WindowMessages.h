#pragma once

#include "game/foundation/messages/GameMsgManager.h"

#include <string>

namespace Glimmerstep {

// Each of these opens the shared message window as soon as it is made, unless one is open already. Any callback may
// be empty. With `lastWindowDeactive` the window below is hidden meanwhile.

/// A text with no buttons but the closing one.
struct MsgMessageWindow : Msg {
    explicit MsgMessageWindow(std::string desc, Action callbackClose = {}, bool lastWindowDeactive = false);
};

struct MsgOKMessageWindow : Msg {
    explicit MsgOKMessageWindow(std::string desc, Action callbackYes = {}, Action callbackClose = {},
                                bool lastWindowDeactive = false);
};

struct MsgYesNoMessageWindow : Msg {
    MsgYesNoMessageWindow(std::string desc, Action callbackYes, Action callbackNo = {},
                          bool lastWindowDeactive = false);
};

/// A text that closes by itself after `duration` seconds.
struct MsgToastMessageWindow : Msg {
    MsgToastMessageWindow(std::string desc, float duration, Action callbackClose = {}, bool lastWindowDeactive = false);
};

} // namespace Glimmerstep
