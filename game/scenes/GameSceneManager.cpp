/*
 * Carries out scene changes and keeps hearts, timed works and the notification in order while the
 * game is away. A change runs from `loadScene`, if wanted through the curtain's callback, to
 * `lazyLoadScene`, and ends when the new scene reports itself through `setCurrentScene`;
 * `m_isChangingScene` turns away other requests until then. `onAppPause` handles both directions:
 * leaving holds back a heart, saves and tries to open the pause window, while coming back returns
 * the heart and either shows an advert over that window or resumes the works directly.
 */
#include "game/scenes/GameSceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "framework/core/Console.h"
#include "game/club/scheduler/GameSchedulerManager.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/eAdsSystem.h"
#include "game/data/user/User.h"
#include "game/scenes/StartUp.h"
#include "game/services/InAppManager.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/services/social/GameSocialGoogle.h"
#include "game/services/social/GameSocialManager.h"
#include "game/ui/GameUIManager.h"
#include "platform/Services.h"
#include "platform/services/Notifications.h"

#include <chrono>
#include <utility>

namespace Glimmerstep {

namespace {

/// An advert, the store or a screen of the game services sends the game to the background without the player leaving.
bool isOutsideScreenShowing() {
    const GameSocialManager& social = GameSocialManager::Instance();
    // `google()` can be null, so it is tested before it is asked.
    return social.isLogining() || (social.google() && social.google()->isShowing()) ||
           GameAdsManager::Instance().isShowing() || InAppManager::Instance().isPurchasing();
}

void pauseWorks() {
    GameSchedulerManager::Instance().isPauseAll(true);
}

void resumeWorks() {
    // The works catch up with the time away before they are let run again.
    GameSchedulerManager::Instance().SyncGameScheduler();
    GameSchedulerManager::Instance().isPauseAll(false);
}

void showPauseAds() {
    GameAdsManager& ads = GameAdsManager::Instance();
    if (!ads.isShowing()) {
        Console::trace("[Ads] showPauseAds");
        ads.showAds(eAdsSystem::Pause);
    }
    // The dancers are paid for the time that a timed interstitial took from them.
    if (ads.isShowAdsLobbyBySecond()) {
        // Cleared first, so that one interstitial is credited once and not again at the next
        // return.
        ads.setIsShowAdsLobbyBySecond(false);
        GameSchedulerManager::Instance().SyncSchedulerWorks(eScheduler::Dancer);
        GameSchedulerManager::Instance().SyncSchedulerTimes(eScheduler::Dancer);
    }
}

} // namespace

void GameSceneManager::loadScene(std::string sceneName, LoadSceneData loadData, bool showLoading) {
    // A refused request leaves the flag and the load data of the change under way untouched.
    if (m_isChangingScene ||
        !Console::assertThat(templates().findScene(sceneName), "Failed loadScene(), {0} is not found", sceneName))
        return;
    m_isChangingScene = true;
    // Stored before the old scene goes, because the next one reads it through `loadData` while
    // starting.
    m_loadData = std::move(loadData);
    // The curtain is shown by the current scene's interface, so without a scene the change happens
    // at once. The name is captured by value, as the callback runs after this call has returned.
    if (showLoading && m_currentScene)
        m_currentScene->getUI()->showLoading([this, sceneName] { lazyLoadScene(sceneName); });
    else
        lazyLoadScene(sceneName);
}

void GameSceneManager::lazyLoadScene(const std::string& sceneName) {
    disposeCurrentScene();
    world().loadScene(sceneName);
    GameUIManager::Instance().disposePauseWindow();
}

void GameSceneManager::disposeCurrentScene() {
    // An exception from the old scene's `Dispose` is logged here, so it can't stop the change half
    // way with `m_isChangingScene` still set.
    if (m_currentScene)
        logExceptions([this] { m_currentScene->Dispose(); });
    m_currentScene = nullptr;
}

void GameSceneManager::setCurrentScene(Scene& scene) {
    m_currentScene = scene;
    // `Scene::initialize` calls this, which makes it the point where `loadScene` accepts requests
    // again.
    m_isChangingScene = false;
}

bool GameSceneManager::isCurrentScene(std::string_view sceneName) const {
    return m_currentScene && m_currentScene->name() == sceneName;
}

void GameSceneManager::writeData() {
    GameSchedulerManager::Instance().saveWorks();
}

void GameSceneManager::pushRouletteNotification() {
    Console::debug("[Push Notification]");
    // Clearing before scheduling keeps repeated calls, one at each pause and return, from piling
    // up notifications.
    cancelRouletteNotification();
    GameAdsSystem::checkUpdateAdsRoulette();

    // The refill that the check has just set: the first after now.
    const DateTime due = User::Instance().userRouletteData().lastRouletteDay();
    // Rounded up to whole seconds, so that it never fires early: a wait of 10.2 seconds becomes
    // 11.
    platform().notifications().schedule({.delay = std::chrono::ceil<std::chrono::seconds>(due - wallClock().now()),
                                         .title = StringHelper::get(eString::NotifiRouletteTitle),
                                         .text = StringHelper::get(eString::NotifiRouletteDesc),
                                         .smallIcon = Platform::Notification::SmallIcon::Event,
                                         .smallIconColor = {0, 0.5f, 0, 1}});
}

void GameSceneManager::cancelRouletteNotification() {
    platform().notifications().cancelAll();
}

void GameSceneManager::onAppPause(bool isPaused) {
    // Until the game is loaded there is no player's data to act on.
    if (!StartUp::isGameLoaded())
        return;
    checkPlaySceneHeart(isPaused);
    appPaused.emit(isPaused);
    if (isPaused) {
        writeData();
        openPauseWindow();
    }
    pushRouletteNotification();
    if (isPaused)
        return;
    // Closing the pause window credits the time away to the hearts and cool-downs. When an advert, the store or a
    // sign-in kept the window from opening, that is done now.
    if (GameUIManager::Instance().isOpenedPauseWindow())
        showPauseAds();
    else
        resumeWorks();
}

void GameSceneManager::onAppQuit() {
    if (StartUp::isGameLoaded()) {
        // The same steps as on a pause. If a pause came just before, the heart is already held
        // back and isn't taken twice.
        checkPlaySceneHeart(true);
        writeData();
        pushRouletteNotification();
    }
    SceneSingleton::onAppQuit();
}

/// A game in the background may be ended without notice, so the heart is taken on leaving and returned on coming back.
void GameSceneManager::checkPlaySceneHeart(bool pause) {
    UserUserData& wallet = User::Instance().userUserData();
    if (!pause) {
        // The exchange clears the mark as it reads it, so a second return in a row gives nothing.
        // With 3 hearts, leaving makes 2 and coming back makes 3 again.
        if (std::exchange(m_isHeartHeldBack, false))
            wallet.IncreaseHeart(1);
    } else if (!m_isHeartHeldBack && m_currentScene && m_currentScene->isHeartAtStake() && wallet.Heart() > 0) {
        // Set only when a heart is really taken; a player with none left gets none on coming back.
        m_isHeartHeldBack = true;
        wallet.DecreaseHeart(1);
    }
}

bool GameSceneManager::canOpenPauseWindow() const {
    if (!m_currentScene || isCurrentScene(eScene::Logo) || isCurrentScene(eScene::Login) || isOutsideScreenShowing())
        return false;
    // In a stage, an open option window keeps the pause window away.
    return !isCurrentScene(eScene::Play) || !GameUIManager::Instance().isOpened(eWindow::Option);
}

void GameSceneManager::openPauseWindow() const {
    // The works are paused and resumed by the window through these two callbacks. If it doesn't
    // open, they are not paused here, and `onAppPause` calls `resumeWorks` on the return.
    if (canOpenPauseWindow())
        GameUIManager::Instance().openPauseWindow(pauseWorks, resumeWorks);
}

} // namespace Glimmerstep
