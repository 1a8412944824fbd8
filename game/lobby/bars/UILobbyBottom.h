/*
 * Declares the bottom bar and the small time panel over its boost button. The bar switches the
 * panel on and off, and the panel also hides itself once no cool-down is left.
 */
#pragma once

#include "engine/scene/Object.h"
#include "game/lobby/bars/UIBottomBar.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Glimmerstep {

class UILobbyClubScrollView;

/// The time until another gold boost may be started.
class UILobbyBoostCoolTime final : public UIPanel {
public:
    // The label is built as a child of the panel's own object, so it must stay there while this
    // component lives.
    explicit UILobbyBoostCoolTime(Text& textCoolTime) : m_textCoolTime(textCoolTime) {}

    void setActiveBoostCoolTime(bool active) { object().setActive(active); }
    void refresh() override;
    // Refreshing on activation puts the right time on the label at once, not an old one from the
    // last showing.
    void onActivate() override { refresh(); }
    void onFrame() override { refresh(); }

private:
    Text& m_textCoolTime;
};

/// The list of clubs, and the buttons below it.
class UILobbyBottom final : public UIBottomBar {
public:
    static UILobbyBottom& build(Object& parent);

    void initialize();
    void refresh() override;
    void setActiveBoostButton(bool active);

    void onAdsGoldBoost();
    void onShop();
    void onStatistics();
    void onShare();
    void onPlay();

    void onCreate() override;

private:
    void initScrollView();
    void checkBoostCoolTime();
    void refreshShopMarker();
    void showGoldBoostAds();
    void startGoldBoost();

    Ref<UILobbyClubScrollView> m_lobbyClubScrollView;
    Ref<UILobbyBoostCoolTime> m_boostCoolTime;
    Ref<Button> m_btnAdsGoldBoost;
    Ref<Object> m_markPointer;
    // True from the press on Share until the sharing callback runs.
    bool m_isRoutinePlaying = false;
};

} // namespace Glimmerstep
