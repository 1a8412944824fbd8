/*
 * Runs the club list, the shop marker, the gold boost and the other buttons of the bottom bar.
 * `initialize` fills and opens the list, then sets the boost button from the scheduler. A boost
 * goes from the click through a yes/no question and an advert to `startGoldBoost`, which records
 * it and disables the button. The goldBoostCooledDown signal enables the button again, while the
 * time label reads the same scheduled work in each frame.
 */
#include "game/lobby/bars/UILobbyBottom.h"

#include "engine/core/Runtime.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/core/Console.h"
#include "framework/device/GraphicHelper.h"
#include "game/club/effects/ClubEffects.h"
#include "game/club/scheduler/GameSchedulerManager.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/tables/eAdsSystem.h"
#include "game/data/user/User.h"
#include "game/foundation/TimeHelper.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/messages/GameSignals.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/lobby/UILobby.h"
#include "game/lobby/bars/UILobbyClubScrollView.h"
#include "game/lobby/shop/ClubOffers.h"
#include "game/scenes/GameSceneManager.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/UIMessages.h"

namespace Glimmerstep {

namespace {

// Null means that no cool-down is scheduled, and both callers then treat the boost as ready.
const ScheduleWork* boostCoolDown() {
    return GameSchedulerManager::Instance().GetScheduleWork(eScheduler::GoldBoost, eAdsSystem::GoldBoost);
}

} // namespace

void UILobbyBoostCoolTime::refresh() {
    const ScheduleWork* coolDown = boostCoolDown();
    // The text is set before the panel may hide itself, so it reads "0" and not an old time.
    // Hiding here touches only the panel; the button is enabled by `setActiveBoostButton`.
    m_textCoolTime.setText(coolDown ? TimeHelper::TimeSpan_MMSS(coolDown->RemainingTime()) : "0");
    if (!coolDown)
        setActiveBoostCoolTime(false);
}

void UILobbyBottom::onCreate() {
    // The base call connects the bar to adsRemoved. Without it the bar would not move down when
    // the adverts are bought off.
    UIBottomBar::onCreate();
    gameSignals().lobbyBottomRefresh.connect(*this, &UILobbyBottom::refresh);
    GameSchedulerManager::Instance().goldBoostCooledDown.connect(*this, [this] { setActiveBoostButton(true); });
}

void UILobbyBottom::initialize() {
    initScrollView();
    checkBoostCoolTime();
}

void UILobbyBottom::initScrollView() {
    m_lobbyClubScrollView->initialize({});
    // Has to follow `initialize`, which creates the tiles hidden; `open` shows only tiles that
    // exist by then.
    m_lobbyClubScrollView->open();
    refreshShopMarker();
}

void UILobbyBottom::checkBoostCoolTime() {
    const ScheduleWork* coolDown = boostCoolDown();
    // A work that has ended but is still listed counts as ready, just like a missing one.
    setActiveBoostButton(!coolDown || coolDown->IsEnd());
}

// Keeps the button and the time panel opposite: one is usable exactly when the other is hidden.
// Change them through this method so that they stay in step.
void UILobbyBottom::setActiveBoostButton(bool active) {
    m_btnAdsGoldBoost->setInteractable(active);
    m_boostCoolTime->setActiveBoostCoolTime(!active);
}

void UILobbyBottom::refresh() {
    refreshShopMarker();
    m_lobbyClubScrollView->refresh();
}

void UILobbyBottom::refreshShopMarker() {
    m_markPointer->setActive(UILobbyShopDancerScrollView::hasAffordable() ||
                             UILobbyShopDecoScrollView::hasAffordable() ||
                             UILobbyShopGoldBoxScrollView::hasAffordable());
}

void UILobbyBottom::onAdsGoldBoost() {
    SoundHelper::click();
    postMsg<MsgYesNoMessageWindow>(StringHelper::get(eString::MsgGoldBoost),
                                   guarded(*this, [this] { showGoldBoostAds(); }));
}

void UILobbyBottom::showGoldBoostAds() {
    const bool isBoosting = User::Instance().userUserData().isGoldBoosting();
    // Checked after the player has said yes, so a boost that is already running ends the request
    // here without an advert.
    if (isBoosting)
        return;
    Console::trace("GoldSpeedUp : {0}", isBoosting);
    GameAdsManager::Instance().showAds(eAdsSystem::GoldBoost, guarded(*this, [this](bool wasWatched) {
                                           // An advert that was not watched to the callback's
                                           // satisfaction leaves everything as it was, and the
                                           // button stays usable.
                                           if (wasWatched)
                                               startGoldBoost();
                                       }));
}

void UILobbyBottom::startGoldBoost() {
    // One time is taken for both works, so the boost and its interval count from the same moment.
    // Both are created before `saveWorks` so that the save includes them.
    const DateTime now = wallClock().now();
    User::Instance().userUserData().setIsGoldBoosting(true);
    GameSchedulerManager::Instance().CreateGoldBoostScheduleWork(now);
    GameSchedulerManager::Instance().CreateGoldBoostIntervalScheduleWork(now);
    GameSchedulerManager::Instance().saveWorks();
    UILobby::current().showGoldBoost(eGoldBoostAnimationName::Start);
    // Comes after the works are created. The time panel refreshes as soon as it is activated, and
    // without a scheduled cool-down it would hide itself again.
    setActiveBoostButton(false);
}

void UILobbyBottom::onShop() {
    SoundHelper::click();
    GameUIManager::Instance().openLobbyShopWindow(eShopTab::Dancer);
}

void UILobbyBottom::onStatistics() {
    SoundHelper::click();
    GameUIManager::Instance().openStatisticsWindow();
}

void UILobbyBottom::onShare() {
    // Ignores further presses until the callback of the running share clears the flag.
    if (m_isRoutinePlaying)
        return;
    m_isRoutinePlaying = true;
    GraphicHelper::shareScreenShotAndroid(*this, "Glimmerstep", "", "Glimmerstep.png",
                                          [this] { m_isRoutinePlaying = false; });
}

void UILobbyBottom::onPlay() {
    SoundHelper::click();
    GameSceneManager::Instance().loadScene(eScene::WorldMap, WorldMapSceneData{}, true);
}

} // namespace Glimmerstep
