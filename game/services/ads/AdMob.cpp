/*
 * Drives the network's banner, interstitial and rewarded adverts, and turns the events of the
 * full-screen ones into results. `m_show` goes from None to Asked to Opened, and each path that
 * ends a show takes it back to None before reporting, so a second event for the same show finds
 * nothing left to end. A close only raises `m_isClosed`, and `onFrame` reports it later; failures
 * report at once. `onFrame` and `onAppPause` have to keep running, because they count the waits
 * that end an unanswered show or load.
 */
#include "game/services/ads/AdMob.h"

#include "framework/core/Callback.h"
#include "framework/core/Console.h"
#include "game/foundation/settings/GameSettings.h"
#include "game/services/ads/GameAdsManager.h"
#include "platform/Services.h"

namespace Glimmerstep {

namespace {

constexpr Platform::BannerLayout kBannerLayout{.height = 50, .position = Platform::BannerPosition::Bottom};

/// The handler of an event that comes with nothing: it traces the event and then acts on it.
Action handler(const char* name, Action then = {}) {
    // `name` is captured as a bare pointer, so it has to outlive the advert's events, as a string
    // literal does.
    return [=] {
        Console::trace("{0} event received", name);
        callIfSet(then);
    };
}

/// The same for an event that comes with the network's message.
std::function<void(const std::string&)> failureHandler(const char* name, Action then = {}) {
    return [=](const std::string& message) {
        Console::trace("{0} event received with message: {1}", name, message);
        callIfSet(then);
    };
}

} // namespace

Platform::AdRequest AdMob::createAdRequest() {
    Platform::AdRequest request{GameSettings::instance().services.adTestDevices};
    request.testDevices.insert(request.testDevices.begin(), Platform::AdRequest::kSimulatorDevice);
    return request;
}

// The advert is stored before its load starts, so `m_advert` already holds it if an event arrives
// from within the call. Storing it destroys the previous advert.
void AdMob::load(std::unique_ptr<Platform::Advert> advert) {
    m_advert = std::move(advert);
    m_advert->load(createAdRequest());
}

void AdMobBanner::request() {
    AdsUnit::request();
    load(platform().adverts().createBanner(unitId(), kBannerLayout,
                                           {.loaded = handler("HandleAdLoaded"),
                                            .failedToLoad = failureHandler("HandleFailedToReceiveAd"),
                                            .opened = handler("HandleAdOpened"),
                                            .closed = handler("HandleAdClosed"),
                                            .leftApplication = handler("HandleAdLeftApplication")}));
}

// Before the first `request` there is no advert, and `callback` is then dropped without being run.
// Afterwards the banner counts as loaded even if the network has not filled it yet.
bool AdMobBanner::show(AdsCallback callback) {
    if (!m_advert)
        return false;
    AdsUnit::show(std::move(callback));
    m_advert->show();
    return true;
}

void AdMobBanner::hide() {
    if (m_advert)
        m_advert->hide();
}

void AdMobFullScreen::initialize(int uuid, std::string appId, std::string unitId) {
    AdsUnit::initialize(uuid, std::move(appId), std::move(unitId));
    request();
}

void AdMobFullScreen::request() {
    AdsUnit::request();
    // Replacing the advert here would destroy one that is still loading or on the screen.
    if (m_isLoading || m_show != eShow::None)
        return;
    m_isLoading = true;
    m_loading.begin(kLoadSeconds);
    load(createAdvert());
}

bool AdMobFullScreen::show(AdsCallback callback) {
    // The third condition covers the gap between a close and the next frame, when `m_show` is
    // already None but the earlier result is still unreported. A refused call answers its own
    // callback directly and leaves the running show alone.
    if (!isLoaded() || m_show != eShow::None || m_isClosed) {
        Console::trace(notReadyText());
        callIfSet(callback, eAdsShowResult::Show, eAdsPlayResult::Fail);
        return false;
    }
    AdsUnit::show(std::move(callback));
    // The state and the wait are set before the network is called, so an event that fires inside
    // `show` finds them ready.
    m_show = eShow::Asked;
    m_answer.begin(kOpenSeconds);
    m_advert->show();
    return true;
}

void AdMobFullScreen::onLoaded() {
    m_isLoading = false;
    m_loading.end();
}

// Borrows `onLoaded` to end the loading state. No new load starts here; that is left to the next
// `request`.
void AdMobFullScreen::onFailedToLoad() {
    onLoaded();
    // A reload that fails after the close has no say in the result that is waiting for the next frame.
    if (std::exchange(m_show, eShow::None) != eShow::None)
        report(eAdsPlayResult::Fail);
}

// From here on no time limit runs, however long the advert plays, until the app returns to the
// front. An opening that comes after the show was given up is ignored.
void AdMobFullScreen::onOpened() {
    if (m_show == eShow::Asked) {
        m_show = eShow::Opened;
        m_answer.end();
    }
}

void AdMobFullScreen::onFailedToShow() {
    if (std::exchange(m_show, eShow::None) == eShow::None)
        return;
    m_answer.end();
    report(eAdsPlayResult::Fail);
    request();
}

// Leaves the result to `onFrame`, and marks the manager as not closed until then.
void AdMobFullScreen::onClosed() {
    if (std::exchange(m_show, eShow::None) == eShow::None)
        return;
    m_answer.end();
    m_isClosed = true;
    GameAdsManager::Instance().setIsClosed(false);
}

void AdMobFullScreen::onFrame() {
    if (m_loading.hasRunOut())
        m_isLoading = false;
    // The flag is lowered before `finishShow`, so a show started from the result's callback is not
    // refused because of it.
    if (!std::exchange(m_isClosed, false))
        return checkAnswer();
    GameAdsManager::Instance().setIsClosed(true);
    finishShow();
}

// A show still in Asked has its wait shortened by the first call. One in Opened has no wait
// running, so it gets a new one: after 40 seconds away, `checkAnswer` looks at the advert once 2
// more seconds have passed in front.
void AdMobFullScreen::onAppPause(bool isPaused) {
    m_answer.onAppPause(isPaused);
    m_loading.onAppPause(isPaused);
    // Back in front, an advert that has opened is seen to, in case its close never comes.
    if (!isPaused && m_show == eShow::Opened)
        m_answer.begin(ServiceWait::kAfterReturn);
}

// An opened advert that is still on the screen when the wait runs out is left alone, and is
// checked again only after another return to the front.
void AdMobFullScreen::checkAnswer() {
    if (!m_answer.hasRunOut())
        return;
    if (m_show == eShow::Asked) {
        Console::trace("The advert has not opened: {0}", description());
        giveUp(eAdsPlayResult::Fail);
    } else if (m_show == eShow::Opened && !(m_advert && m_advert->isOnScreen())) {
        Console::trace("The advert has gone without closing: {0}", description());
        giveUp(resultWithoutClose());
    }
}

// Both states are cleared first, since `request` would otherwise return early and keep the
// unanswered advert.
void AdMobFullScreen::giveUp(eAdsPlayResult playResult) {
    m_show = eShow::None;
    m_isLoading = false;
    request();
    report(playResult);
}

std::unique_ptr<Platform::Advert> AdMobInterstitial::createAdvert() {
    return platform().adverts().createInterstitial(
        unitId(), {.loaded = handler("HandleVideoLoaded", [this] { onLoaded(); }),
                   .failedToLoad = failureHandler("HandleVideoFailedToLoad", [this] { onFailedToLoad(); }),
                   .opened = handler("HandleVideoOpened", [this] { onOpened(); }),
                   .failedToShow = failureHandler("HandleVideoFailedToShow", [this] { onFailedToShow(); }),
                   .closed = handler("HandleVideoClosed", [this] { onClosed(); }),
                   .leftApplication = handler("HandleVideoLeftApplication")});
}

// A close is enough for Done here. The next advert is loaded only after the result has been
// reported.
void AdMobInterstitial::finishShow() {
    report(eAdsPlayResult::Done);
    request();
}

bool AdMobRewarded::show(AdsCallback callback) {
    // While an earlier show still holds its callback, the flag stays, so a second call that gets
    // refused cannot wipe out a reward already earned.
    if (!holdsCallback())
        m_isRecivedReward = false;
    return AdMobFullScreen::show(std::move(callback));
}

std::unique_ptr<Platform::Advert> AdMobRewarded::createAdvert() {
    // Only notes the reward; the result is still reported after the close.
    const auto onReward = [this](double amount, const std::string& type) {
        Console::trace("HandleRewardedAdRewarded event received for {0} {1}", amount, type);
        m_isRecivedReward = true;
    };
    // `onClosed` has to come first: it sets `m_show` to None, without which `request` would do
    // nothing.
    const auto closeAndReload = [this] {
        onClosed();
        request();
    };
    return platform().adverts().createRewarded(
        unitId(), {.loaded = handler("HandleRewardedAdLoaded", [this] { onLoaded(); }),
                   .failedToLoad = failureHandler("HandleRewardedAdFailedToLoad", [this] { onFailedToLoad(); }),
                   .opened = handler("HandleRewardedAdOpening", [this] { onOpened(); }),
                   .failedToShow = failureHandler("HandleRewardedAdFailedToShow", [this] { onFailedToShow(); }),
                   .rewardEarned = onReward,
                   .closed = handler("HandleRewardedAdClosed", closeAndReload)});
}

// No `request` is needed, because the reload has already begun at the close.
void AdMobRewarded::finishShow() {
    report(takeResult());
}

eAdsPlayResult AdMobRewarded::takeResult() {
    return std::exchange(m_isRecivedReward, false) ? eAdsPlayResult::Done : eAdsPlayResult::Stop;
}

} // namespace Glimmerstep
