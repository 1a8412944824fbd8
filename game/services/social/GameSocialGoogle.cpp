/*
 * Runs the leaderboard, the achievements and a cloud save on the game services. Uploads and
 * downloads share one callback, one number and one timer: beginTransfer sets all three, later
 * answers are checked with isCurrent, and finish stops the timer and reports. An upload opens the
 * slot and commits; a download reads the save's date, asks the player, then opens the slot again
 * as a new transfer and reads it. onFrame must keep running, since it is what fails a transfer
 * that gets no answer.
 */
#include "game/services/social/GameSocialGoogle.h"

#include "framework/core/Callback.h"
#include "framework/core/Culture.h"
#include "framework/core/SystemHelper.h"
#include "game/club/scheduler/GameSchedulerManager.h"
#include "game/data/StringHelper.h"
#include "game/data/save/UserSerialize.h"
#include "game/data/user/User.h"
#include "game/foundation/GameConstants.h"
#include "game/foundation/messages/WindowMessages.h"
#include "game/scenes/GameSceneManager.h"
#include "game/services/social/GameServicesIds.h"
#include "platform/services/GameServices.h"

namespace Glimmerstep {

namespace {

// A tick is 100 ns, so one second after kFirstTick is 1,000,000 microseconds or 10,000,000 ticks.
// toTicks relies on the local time counting in microseconds.
constexpr GameSocialGoogle::Ticks kTicksPerMicrosecond = 10;
constexpr LocalTime kFirstTick = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

} // namespace

GameSocialGoogle::Ticks GameSocialGoogle::toTicks(DateTime time) {
    return (toLocal(time) - kFirstTick).count() * kTicksPerMicrosecond;
}

std::string GameSocialGoogle::formatSavedTime(Ticks ticks) {
    return Culture::formatDateTime(kFirstTick + TimeSpan(ticks / kTicksPerMicrosecond), "MMM dd, yyyy(H:mm:ss)");
}

void GameSocialGoogle::initialize(InitCallback) {
    Console::trace("GameSocialGoogle config");
    const Platform::GameServices::Configuration configuration{.hasSavedGames = true};
    Console::trace("GameSocialGoogle InitializeInstance");
    service().initialize(configuration);
    Console::trace("GameSocialGoogle DebugLogEnabled");
    service().setDebugLogEnabled(true);
    Console::trace("GameSocialGoogle Activate");
    service().activate();
}

void GameSocialGoogle::onFrame() {
    m_signIn.onFrame();
    if (m_screenWait.hasRunOut())
        m_isShowing = false;
    if (m_transferWait.hasRunOut()) {
        Console::trace("The cloud save has not answered");
        finish(eGameSocialResult::Fail);
    }
}

void GameSocialGoogle::onAppPause(bool isPaused) {
    m_signIn.onAppPause(isPaused);
    m_transferWait.onAppPause(isPaused);
    m_screenWait.onAppPause(isPaused);
    // The service may still report the closing after the app returns, so the flag gets a grace
    // period here; if no report comes, onFrame clears it.
    if (!isPaused && m_isShowing)
        m_screenWait.begin(ServiceWait::kAfterReturn);
}

std::string GameSocialGoogle::getUserImageUrl() const {
    return service().localPlayer().imageUrl;
}

void GameSocialGoogle::showLeaderboardUI(GameSocialCallback callback) {
    showScreen(std::move(callback), [](Action closed) {
        service().showLeaderboard(GameServicesIds::leaderboard_highest_score, std::move(closed));
    });
}

void GameSocialGoogle::showAchievementsUI(GameSocialCallback callback) {
    showScreen(std::move(callback), [](Action closed) { service().showAchievements(std::move(closed)); });
}

void GameSocialGoogle::showScreen(GameSocialCallback callback, std::function<void(Action)> open) {
    m_signIn.require(*this, callback, [this, callback, open = std::move(open)] {
        m_isShowing = true;
        // A wait left from an earlier screen would otherwise run out and mark this one as closed.
        // The flag goes up before open, so that a close reported at once is not overwritten.
        m_screenWait.end();
        open(guarded(*this, [this] { m_isShowing = false; }));
        callIfSet(callback, eGameSocialResult::Success);
    });
}

void GameSocialGoogle::reportScore(std::int64_t score) {
    SocialGoogle::reportScore(score, GameServicesIds::leaderboard_highest_score, {});
}

void GameSocialGoogle::reportProgress(int stageId) {
    using namespace GameServicesIds;
    // Stage 5 uses index 4; stage 0 or 6 has no achievement and is passed over before the array is
    // touched.
    if (stageId >= 1 && stageId <= std::ssize(stageAchievements) &&
        User::Instance().userStageData().IsClearStage(stageId))
        SocialGoogle::reportProgress(stageAchievements[stageId - 1], kAchieved, {});
}

void GameSocialGoogle::saveToCloud(GameSocialCallback callback) {
    m_signIn.require(*this, callback,
                     [this, callback] { openWithAutomaticConflictResolution(callback, &GameSocialGoogle::saveGame); });
}

void GameSocialGoogle::saveGame(const Slot& slot) {
    UserSerialize store;
    store.ReadAllData();
    GameSchedulerManager::Instance().Serialize(store);

    // The date stands in for the time played, so that the conflict rule keeps the latest upload.
    const DateTime now = wallClock().now();
    // The number is copied when the commit starts. If transfer 5 begins while this one is 4, the
    // late answer fails isCurrent and cannot settle the newer one.
    const auto onCommitted = [this, transfer = m_transfer](bool success) {
        if (isCurrent(transfer))
            finish(success ? eGameSocialResult::Success : eGameSocialResult::Fail);
    };
    service().savedGames().commit({slot.name, toTicks(now), Culture::formatDateTime(now)},
                                  store.GetParseCloudDataToByte(), guarded(*this, onCommitted));
}

void GameSocialGoogle::loadFromCloud(GameSocialCallback callback) {
    m_signIn.require(*this, callback, [this, callback] {
        // beginTransfer runs while the capture is built, before getSavedDataTime starts. Offline
        // or signed out, that calls back at once, and isCurrent would reject the answer if the
        // wait were not yet running.
        getSavedDataTime([this, callback, transfer = beginTransfer(callback)](Ticks savedTime) {
            if (!isCurrent(transfer))
                return;
            // The question is the game's own, and No gives no answer.
            m_transferWait.end();
            askToLoad(savedTime, callback);
        });
    });
}

void GameSocialGoogle::askToLoad(Ticks savedTime, const GameSocialCallback& callback) {
    // 0 also stands for offline, signed out and a failed open, so all of these report NoCloudData.
    // The callback is called directly because the transfer's wait has already ended.
    if (savedTime == 0)
        return callIfSet(callback, eGameSocialResult::NoCloudData);
    // Yes starts a fresh transfer with the full 30 seconds, so the time the player took to decide
    // does not count.
    const auto load = [this, callback] { openWithAutomaticConflictResolution(callback, &GameSocialGoogle::loadGame); };
    postMsg<MsgYesNoMessageWindow>(StringHelper::get(eString::MsgAskLoad, formatSavedTime(savedTime)),
                                   guarded(*this, load));
}

void GameSocialGoogle::loadGame(const Slot& slot) {
    service().savedGames().read(slot, guarded(*this, [this, transfer = m_transfer](bool success, const auto& bytes) {
                                    if (isCurrent(transfer))
                                        loadGameCallback(success, bytes);
                                }));
}

void GameSocialGoogle::loadGameCallback(bool success, const std::string& bytes) {
    if (!success)
        return finish(eGameSocialResult::Fail);
    if (bytes.empty())
        return finish(eGameSocialResult::NoCloudData);

    GameSceneManager::Instance().loadScene(
        eScene::LoadData, LoadDataLoadSceneData{.prevScene = world().sceneName(), .data = bytes}, true);
    finish(eGameSocialResult::Success);
}

void GameSocialGoogle::getSavedDataTime(std::function<void(Ticks)> callback) {
    if (!SystemHelper::isInternetReachable() || !isLoggedIn())
        return callback(0);
    openSlot(
        [callback = std::move(callback)](bool success, const Slot& slot) { callback(success ? slot.playedTime : 0); });
}

void GameSocialGoogle::existData(std::function<void(bool)> callback) {
    getSavedDataTime([callback = std::move(callback)](Ticks savedTime) { callback(savedTime != 0); });
}

void GameSocialGoogle::openSlot(std::function<void(bool, const Slot&)> opened) {
    using Platform::SavedGames;
    service().savedGames().open(GameConstants::SAVE_GOOGLE_CLOUD_NAME, SavedGames::Source::NetworkOnly,
                                SavedGames::ConflictRule::LongestPlayedTime, guarded(*this, std::move(opened)));
}

void GameSocialGoogle::openWithAutomaticConflictResolution(GameSocialCallback callback,
                                                           void (GameSocialGoogle::*use)(const Slot&)) {
    openSlot([this, use, transfer = beginTransfer(std::move(callback))](bool success, const Slot& slot) {
        if (!isCurrent(transfer))
            return;
        if (success)
            (this->*use)(slot);
        else
            finish(eGameSocialResult::Fail);
    });
}

int GameSocialGoogle::beginTransfer(GameSocialCallback callback) {
    m_callback = std::move(callback);
    m_transferWait.begin(kTransferSeconds);
    // Incremented before it is returned, so the caller's number equals m_transfer until the next
    // transfer begins. Replacing m_callback drops the callback of a transfer that is still open.
    return ++m_transfer;
}

void GameSocialGoogle::finish(eGameSocialResult result) {
    // The wait ends before the callback runs, because the callback may start another transfer
    // whose wait must not be stopped. Ending it also makes isCurrent turn away later answers.
    m_transferWait.end();
    callIfSet(m_callback, result);
}

} // namespace Glimmerstep
