/*
 * Sets up the advert units from the table and shows them for the game. Placements go through
 * `GameAdsSystem`, while `showInterstitial` and `showReward` go straight to the private `showAds`,
 * which looks up the package, silences the sound and holds `m_isShowing` until the answer has been
 * handled. The banner stays outside that path and is reached through `banner()`, which gives null
 * once adverts are bought off.
 */
#include "game/services/ads/GameAdsManager.h"

#include "framework/core/Callback.h"
#include "framework/core/SystemHelper.h"
#include "game/data/StringHelper.h"
#include "game/data/tables/AdsTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"
#include "game/foundation/messages/WindowMessages.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/services/ads/AdMob.h"
#include "platform/Services.h"

namespace Glimmerstep {

namespace {

constexpr int kInterstitialCount = 2;
constexpr int kRewardCount = 1;
/// Once this stage is cleared, any stage start may bring an advert.
constexpr int kRandomAdsStage = 29;
constexpr int kPlayCountForAds = 3;

// The order decides which text wins: a missing connection is named before any failure to play. A
// finished advert gives no text.
std::optional<eString> explanationOf(eAdsShowResult showResult, eAdsPlayResult playResult) {
    if (showResult == eAdsShowResult::InternetNotRechable)
        return eString::MsgNotConnectNetWork;
    if (showResult == eAdsShowResult::Exhausted || playResult == eAdsPlayResult::Fail)
        return eString::MsgAdsLoading;
    if (playResult == eAdsPlayResult::Stop)
        return eString::MsgAdsNoStop;
    return std::nullopt;
}

} // namespace

eDevice GameAdsManager::getDevice() {
    return eDevice::Android;
}

/// Returns the unit's id, or 0 when the table has no row for it.
template <class Unit>
int GameAdsManager::addUnitFromTable(int packageUuid, int unitIndex) {
    const AdsIdRow* row = table<AdsIdTable>().findRow(AdsUnit::eCom::AdMob, getDevice(), Unit::kUnitType, unitIndex);
    return row ? addUnit<Unit>(packageUuid, row->appId, row->unitId) : 0;
}

template <class Unit>
GameAdsManager::Packages GameAdsManager::addPackages(int count) {
    Packages packages;
    for (int unitIndex = 0; unitIndex < count; ++unitIndex) {
        // The package is recorded even when the table has no row for the unit, so the index still
        // resolves to a package.
        packages[unitIndex] = addPackage();
        addUnitFromTable<Unit>(packages[unitIndex], unitIndex);
    }
    return packages;
}

// The network is initialized before any unit is added, because full-screen units start to load in
// their own `initialize`. With adverts bought off, only the banner's request is skipped;
// interstitial and rewarded units are still created.
void GameAdsManager::initialize(bool isNoAds) {
    AdsRegistry::initialize(isNoAds);
    platform().adverts().initialize(table<AdsIdTable>().getAppId(AdsUnit::eCom::AdMob, getDevice()));

    m_bannerUuid = addUnitFromTable<AdMobBanner>(addPackage(), 0);
    if (!isNoAds)
        request(m_bannerUuid);
    m_interstitialPkgIds = addPackages<AdMobInterstitial>(kInterstitialCount);
    m_rewardPkgIds = addPackages<AdMobRewarded>(kRewardCount);
    m_gameAdsSystem.initialize();
}

void GameAdsManager::showAds(eAdsSystem type, AdsResultCallback callback) {
    m_gameAdsSystem.showAds(type, *this, std::move(callback));
}

void GameAdsManager::showInterstitial(int unitIndex, AdsResultCallback callback) {
    showAds(m_interstitialPkgIds, unitIndex, false, std::move(callback));
}

void GameAdsManager::showReward(int unitIndex, AdsResultCallback callback) {
    showAds(m_rewardPkgIds, unitIndex, true, std::move(callback));
}

void GameAdsManager::showAds(const Packages& packages, int unitIndex, bool isReward, AdsResultCallback callback) {
    const int packageUuid = getPkgId(packages, unitIndex);
    // An unknown index, a running advert or an offline interstitial answers false at once. A
    // rewarded advert goes on when offline, so that the player can be told why it failed.
    if (packageUuid == kNoPackage || m_isShowing || (!isReward && !SystemHelper::isInternetReachable()))
        return callIfSet(callback, false);

    m_isShowing = true;
    SoundManager::Instance().pauseAll();
    // Shared by all copies of the lambda below, so that only the first answer counts. A second one
    // could otherwise resume the sound and lower `m_isShowing` during a later advert.
    auto isAnswered = std::make_shared<bool>(false);
    show(packageUuid,
         [this, isReward, isAnswered, callback = std::move(callback)](eAdsShowResult shown, eAdsPlayResult played) {
             // A unit that cannot show may say so before its package does.
             if (std::exchange(*isAnswered, true))
                 return;
             SoundManager::Instance().unPauseAll();
             // `m_isShowing` is still true while the callback runs, so a callback that asks for
             // another full-screen advert gets false immediately.
             logExceptions([&] {
                 if (const auto explanation = explanationOf(shown, played); explanation && isReward)
                     postMsg<MsgOKMessageWindow>(StringHelper::get(*explanation));
                 callIfSet(callback, played == eAdsPlayResult::Done);
             });
             m_isShowing = false;
         });
}

// Asks the interstitial units themselves, as `m_isShowing` is also true for rewarded adverts.
bool GameAdsManager::isInterstitialShowing() const {
    return std::ranges::any_of(object().getAllInChildren<AdMobInterstitial>(), &AdMobFullScreen::isShowing);
}

// The draw is made only once the stage is cleared, and a miss falls through to the count. With one
// added per stage start, a reset to 0 brings the next counted advert at the third start, and a
// reset to 1 at the second. The count is reset whether or not the advert then shows.
void GameAdsManager::showInterstitialByStagePlayCount() {
    int& playCount = User::Instance().userVolatileData().stagePlayCount;
    if (User::Instance().userStageData().IsClearStage(kRandomAdsStage) && randomSource().range(0, 2) == 1) {
        playCount = 0;
        showAds(eAdsSystem::AdsByPlayCount);
        Console::trace("[Show Ads] AdsByPlayCount Random");
    } else if (playCount >= kPlayCountForAds) {
        playCount = 1;
        showAds(eAdsSystem::AdsByPlayCount);
        Console::trace("[Show Ads] AdsByPlayCount");
    }
}

void GameAdsManager::showBanner() {
    if (AdsUnit* unit = banner())
        unit->show([](eAdsShowResult, eAdsPlayResult) {});
}

void GameAdsManager::hideBanner() {
    if (AdsUnit* unit = banner())
        unit->hide();
}

void GameAdsManager::setBannerPosition(Platform::BannerPosition position) {
    // The cast relies on `m_bannerUuid` coming from `addUnitFromTable<AdMobBanner>`.
    if (AdsUnit* unit = banner())
        static_cast<AdMobBanner*>(unit)->setBannerPosition(position);
}

// The banner has to be hidden before the flag is set, since `banner()` gives null afterwards and
// the strip would stay on the screen. The signal comes last, so listeners already see the new
// state.
void GameAdsManager::noAds() {
    hideBanner();
    m_isNoAds = true;
    User::Instance().userUserData().setIsNoAds(true);
    adsRemoved.emit();
}

void GameAdsManager::setIsClosed(bool isClosed) {
    m_isClosed = isClosed;
    SoundManager::Instance().setAdsClosed(isClosed);
    Console::trace("Ads Close : {0}", isClosed);
}

int GameAdsManager::getPkgId(const Packages& packages, int unitIndex) {
    const auto found = packages.find(unitIndex);
    return found == packages.end() ? kNoPackage : found->second;
}

// The map is keyed by unit index, so a package id has to be searched for among the values.
bool GameAdsManager::contains(const Packages& packages, int packageUuid) {
    return std::ranges::any_of(packages, [&](const auto& entry) { return entry.second == packageUuid; });
}

} // namespace Glimmerstep
