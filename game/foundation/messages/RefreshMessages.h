#pragma once

#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/messages/GameSignals.h"

namespace Glimmerstep {

/// Tells the listeners of one signal as soon as it is made; its turn in the queue does nothing.
template <auto... signals>
struct MsgRefreshAtOnce : Msg {
    MsgRefreshAtOnce() { ((gameSignals().*signals).emit(), ...); }
};

using MsgLobbyTopPhotoRefresh = MsgRefreshAtOnce<&GameSignals::lobbyTopPhotoRefresh>;
using MsgLobbyBottomRefresh = MsgRefreshAtOnce<&GameSignals::lobbyBottomRefresh>;
using MsgLobbySideRefresh = MsgRefreshAtOnce<&GameSignals::lobbySideRefresh>;
using MsgLobbyGoldBoxRefreshSlider = MsgRefreshAtOnce<&GameSignals::lobbyGoldBoxRefreshSlider>;
using MsgLobbyShopWindowRefresh = MsgRefreshAtOnce<&GameSignals::lobbyShopWindowRefresh>;
using MsgWorldMapBottomRefresh = MsgRefreshAtOnce<&GameSignals::worldMapBottomRefresh>;
using MsgItemShopWindowRefresh = MsgRefreshAtOnce<&GameSignals::itemShopWindowRefresh>;
using MsgCheckHeartCharge = MsgRefreshAtOnce<&GameSignals::checkHeartCharge, &GameSignals::heartChargeRefresh>;

struct MsgItemShopWindowUserItemRefresh : Msg {
    explicit MsgItemShopWindowUserItemRefresh(eItem itemType) {
        gameSignals().itemShopWindowUserItemRefresh.emit(itemType);
    }
};

/// Has a counter roll from an amount's old value to its new one, when the queue gets to it.
template <GameSignals::CountSignal GameSignals::*signal>
class MsgCountRefresh : public Msg {
public:
    MsgCountRefresh(eCountType type, BigInt oldValue, BigInt value)
        : m_type(type), m_oldValue(std::move(oldValue)), m_value(std::move(value)) {}

    void action() override { (gameSignals().*signal).emit(m_type, m_oldValue, m_value); }

private:
    eCountType m_type;
    BigInt m_oldValue;
    BigInt m_value;
};

using MsgLobbyTopRefresh = MsgCountRefresh<&GameSignals::lobbyTopRefresh>;
using MsgStageWindowGoodsRefresh = MsgCountRefresh<&GameSignals::stageWindowGoodsRefresh>;

} // namespace Glimmerstep
