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
        open(guarded(*this, [this] { m_isShowing = false; }));
        callIfSet(callback, eGameSocialResult::Success);
    });
}

void GameSocialGoogle::reportScore(std::int64_t score) {
    SocialGoogle::reportScore(score, GameServicesIds::leaderboard_highest_score, {});
}

void GameSocialGoogle::reportProgress(int stageId) {
    using namespace GameServicesIds;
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
    const auto onCommitted = [this](bool success) {
        finish(success ? eGameSocialResult::Success : eGameSocialResult::Fail);
    };
    service().savedGames().commit({slot.name, toTicks(now), Culture::formatDateTime(now)},
                                  store.GetParseCloudDataToByte(), guarded(*this, onCommitted));
}

void GameSocialGoogle::loadFromCloud(GameSocialCallback callback) {
    m_signIn.require(*this, callback, [this, callback] {
        getSavedDataTime([this, callback](Ticks savedTime) { askToLoad(savedTime, callback); });
    });
}

void GameSocialGoogle::askToLoad(Ticks savedTime, const GameSocialCallback& callback) {
    if (savedTime == 0)
        return callIfSet(callback, eGameSocialResult::NoCloudData);
    const auto load = [this, callback] { openWithAutomaticConflictResolution(callback, &GameSocialGoogle::loadGame); };
    postMsg<MsgYesNoMessageWindow>(StringHelper::get(eString::MsgAskLoad, formatSavedTime(savedTime)),
                                   guarded(*this, load));
}

void GameSocialGoogle::loadGame(const Slot& slot) {
    service().savedGames().read(slot, guarded(*this, std::bind_front(&GameSocialGoogle::loadGameCallback, this)));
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
    m_callback = std::move(callback);
    openSlot([this, use](bool success, const Slot& slot) {
        if (success)
            (this->*use)(slot);
        else
            finish(eGameSocialResult::Fail);
    });
}

void GameSocialGoogle::finish(eGameSocialResult result) {
    callIfSet(m_callback, result);
}

} // namespace Glimmerstep
