/*
 * Decides whether an advert placement may show, and runs the timers that set off adverts without a
 * player's request. The rules come from the placement's AdsSystemRow: showAds reads its switches,
 * type and unit index, and schedule reads its interval. A timer made by schedule ends either in
 * showAdsLobbyBySecond, which goes back through showAds, or in flightDue, which only signals.
 * initialize starts the interstitial timer and checks the roulette, while the flight timer waits
 * for a separate call to initializeAdsMoveObject.
 */
#include "game/services/ads/GameAdsSystem.h"

#include "framework/core/Callback.h"
#include "game/club/scheduler/GameSchedulerManager.h"
#include "game/data/tables/AdsTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"
#include "game/scenes/GameSceneManager.h"
#include "game/services/GameAnalytics.h"
#include "game/services/ads/GameAdsManager.h"

namespace Glimmerstep {

std::string_view nameOf(eAdsSystem type) {
    constexpr std::array kNames{"GoldBoost",
                                "RouletteCount",
                                "ShopGold",
                                "ShopHeart",
                                "PlayMoves",
                                "MoveObject",
                                "ItemHammer",
                                "ItemChangeColor",
                                "ItemShuffle",
                                "ItemChangeBlock",
                                "ItemDestroyCross",
                                "AdsInterstitialBySeconds",
                                "AdsByPlayCount",
                                "StageWindowStar",
                                "StageWindowGold",
                                "StageWindowHeart",
                                "NotEnoughWindowGold",
                                "NotEnoughWindowHeart",
                                "Pause"};
    // Names are looked up by value minus 1, so GoldBoost is index 0 and Pause, the last, must
    // equal the 19 names. The assert catches a missing name but not two swapped ones. A value of 0
    // would wrap to a huge index, for which at() throws.
    static_assert(kNames.size() == static_cast<std::size_t>(eAdsSystem::Pause));
    return kNames.at(static_cast<std::size_t>(type) - 1);
}

void GameAdsSystem::initialize() {
    initializeAdsLobbyBySecond();
    checkUpdateAdsRoulette();
}

void GameAdsSystem::showAds(eAdsSystem type, GameAdsManager& manager, AdsResultCallback callback) {
    const AdsSystemRow* row = tableRow<AdsSystemRow>(type);
    // A placement with no row, one switched off, or one that obeys the no-ads state while that is
    // on falls to the last branch, where the caller hears false at once.
    const bool isAllowed = row && row->active && !(row->isAffectNoAds && manager.isNoAds());

    if (isAllowed && row->adsType == AdsUnit::eUnit::Interstitial) {
        manager.showInterstitial(row->adsUnitIndex, std::move(callback));
    } else if (isAllowed && row->adsType == AdsUnit::eUnit::Reward) {
        // Logged before the advert is asked for, so the event counts attempts, finished or not.
        GameAnalytics::logEvent(eAnalytics::EventAds, eAnalytics::ParameterAds, std::string(nameOf(type)));
        manager.showReward(row->adsUnitIndex, std::move(callback));
    } else {
        callIfSet(callback, false);
    }
}

void GameAdsSystem::initializeAdsLobbyBySecond() {
    schedule(eAdsSystem::AdsInterstitialBySeconds, true, [this] { showAdsLobbyBySecond(); });
}

void GameAdsSystem::showAdsLobbyBySecond() {
    const GameSceneManager& scenes = GameSceneManager::Instance();
    GameAdsManager& manager = GameAdsManager::Instance();
    // A tick that comes in another scene or during an advert is dropped; the timer loops, so the
    // next interval brings another chance.
    if (manager.isShowing() || !(scenes.isCurrentScene(eScene::Lobby) || scenes.isCurrentScene(eScene::WorldMap)))
        return;
    m_isShowAdsLobbyBySecond = true;
    showAds(eAdsSystem::AdsInterstitialBySeconds, manager, {});
}

void GameAdsSystem::initializeAdsMoveObject(bool isFirst) {
    const ScheduleWork* work =
        GameSchedulerManager::Instance().GetScheduleWork(eScheduler::Ads, eAdsSystem::MoveObject);
    // While a timer is running, even isFirst sends no signal. The timer does not loop, so the
    // flight after the next one needs a new call.
    if (work && !work->IsEnd())
        return;
    if (isFirst)
        flightDue.emit();
    schedule(eAdsSystem::MoveObject, false, [this] { flightDue.emit(); });
}

void GameAdsSystem::schedule(eAdsSystem type, bool isLoop, Action onDue) {
    const AdsSystemRow* row = tableRow<AdsSystemRow>(type);
    if (!row)
        return;
    const auto onReach = guarded(*this, [onDue = std::move(onDue)](int count) {
        // However large the count, onDue runs once per report: 3 gives one call, 0 gives none.
        if (count > 0)
            onDue();
    });
    GameSchedulerManager::Instance().CreateScheduler(eScheduler::Ads, type, wallClock().now(),
                                                     std::chrono::seconds(row->intervalTime), onReach, isLoop);
}

void GameAdsSystem::checkUpdateAdsRoulette() {
    User::Instance().userRouletteData().refillIfDue();
}

} // namespace Glimmerstep
