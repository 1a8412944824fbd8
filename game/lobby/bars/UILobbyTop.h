#pragma once

#include "framework/ui/ScreenFitters.h"
#include "game/foundation/Glimmerstep.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Glimmerstep {

class GameUIManager;
class UIStageWindowGoods;
enum class eShopTab;

/// The wallet, the heart timer and the player's photo, over the lobby and the world map alike.
class UILobbyTop final : public UIIphoneXAnchoredPositionAdjust {
public:
    static UILobbyTop& build(Object& parent);

    void initialize() { refresh(); }
    void refresh() override;
    void refreshPhoto() const;
    /// Shows the hearts, and beside them the time to the next one or, when they are full, their number again. Starts
    /// or stops the timer; the heart messages call it.
    void checkHeartCharge();
    Object& goldIcon() const;

    void onGold();
    void onHeart();
    void onOption();
    void onTutorial();

    void onCreate() override;

private:
    /// The lobby sells gold and hearts in its shop; elsewhere they have windows of their own.
    void openGoods(eShopTab lobbyTab, void (GameUIManager::*openWindow)());
    /// Counts down to the next heart once a frame, until the hearts are full.
    Routine coHeartChargeTime();
    void showHeartCount(int hearts) const;

    Ref<UIStageWindowGoods> m_gold;
    Ref<UIStageWindowGoods> m_star;
    Ref<Text> m_heart;
    Ref<Text> m_heartTime;
    Ref<Image> m_userPhoto;
    RoutineHandle m_coHeartChargeTime;
};

} // namespace Glimmerstep
