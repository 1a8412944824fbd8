#pragma once

#include "engine/core/Signal.h"
#include "game/data/eItem.h"
#include "game/foundation/Glimmerstep.h"
#include "platform/BigInt.h"

#include <string>

namespace Glimmerstep {

/// The amounts in the player's wallet.
enum class eCountType { Gold = 0, Star = 1, Heart = 2 };

/// What the shared message window is asked to show. Empty callbacks do nothing.
struct MessageWindowRequest {
    enum class eType { None, Ok, YesNo, Toast };

    eType messageType = eType::None;
    std::string desc;
    /// Also the OK button's.
    Action callbackYes;
    Action callbackNo;
    Action callbackClose;
    /// Whether the window below is hidden meanwhile.
    bool lastWindowDeactive = false;
    float closeToastDuration = 0;
};

/// How the lower layers reach the screens and services without knowing them. The messages of RefreshMessages.h and
/// WindowMessages.h emit these; a panel connects to its own and is disconnected when it dies:
///
///     gameSignals().lobbyBottomRefresh.connect(*this, &UILobbyBottom::refresh);
struct GameSignals {
    /// An amount of the wallet, with its old and its new value.
    using CountSignal = Signal<eCountType, const BigInt&, const BigInt&>;

    CountSignal lobbyTopRefresh;
    CountSignal stageWindowGoodsRefresh;

    Signal<> lobbyTopPhotoRefresh;
    Signal<> lobbyBottomRefresh;
    Signal<> lobbySideRefresh;
    Signal<> lobbyGoldBoxRefreshSlider;
    Signal<> lobbyShopWindowRefresh;
    Signal<> worldMapBottomRefresh;
    Signal<> itemShopWindowRefresh;
    Signal<eItem> itemShopWindowUserItemRefresh;

    /// For the scheduler: start or end the recharging of hearts.
    Signal<> checkHeartCharge;
    /// For the top bar, right after that.
    Signal<> heartChargeRefresh;

    Signal<const MessageWindowRequest&> openMessageWindow;

    /// An event's name, its parameter's name and that parameter's value.
    Signal<const std::string&, const std::string&, const std::string&> analyticsEvent;
};

GameSignals& gameSignals();

} // namespace Glimmerstep
