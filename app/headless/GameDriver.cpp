/*
 * Drives a run through the game by acting on its singletons and then running the driver until a
 * condition holds. Every wait ends up in `waitFor`, which turns a failed run or an expired limit
 * into an exception. The shortcuts change the player's data directly, so they need that data to be
 * loaded, which `bootToLogin` sees to.
 */
#include "app/headless/GameDriver.h"

#include "app/Game.h"
#include "engine/scene/World.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/data/user/User.h"
#include "game/scenes/UILoading.h"
#include "game/scenes/start/LoginScene.h"
#include "game/ui/GameUIManager.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Glimmerstep {

namespace {

constexpr float kBootSeconds = 30;

UserUserData& wallet() {
    return User::Instance().userUserData();
}

} // namespace

void GameDriver::launch() {
    startGame();
}

void GameDriver::bootToLogin() {
    launch();
    waitFor(
        "the start button",
        [] {
            // While another scene is current the pointer is null, which counts as not there yet.
            const LoginScene* login = GameSceneManager::Instance().getCurrentScene<LoginScene>();
            return login && login->isVersionChecked();
        },
        kBootSeconds);
}

void GameDriver::skipLessons() {
    wallet().setIsShowIntroMovie(true);
    for (const TutorialRow& tutorial : table<TutorialTable>())
        User::Instance().userTutorialData().SetTutorialClear(tutorial.id);
}

void GameDriver::clearStages(int lastStageId, int stars) {
    UserStageData& stages = User::Instance().userStageData();
    for (int stageId = 1; stageId <= lastStageId; ++stageId) {
        // Pays only the difference, so it has to read the old stars before `SetStar` replaces
        // them. A stage that goes from 1 star to 3 adds 2 to the wallet, and a repeated call adds
        // 0.
        wallet().IncreaseStar(stars - stages.GetStar(stageId));
        stages.ClearStage(stageId);
        stages.SetStar(stageId, stars);
    }
}

void GameDriver::buyEverything() {
    User& user = User::Instance();
    for (const ClubRow& club : table<ClubTable>())
        user.userClubData().Buy(club.id);
    for (const DancerRow& dancer : table<DancerTable>())
        user.userDancerData().Buy(dancer.id);
    for (const DecoRow& deco : table<DecoTable>())
        user.userDecoData().Buy(deco.id);
}

// The wallet ignores amounts below 1, so of each pair only one call acts.

void GameDriver::setGold(const BigInt& gold) {
    // With 100 in the wallet and 250 wanted, this adds 150 and the next line, reading the wallet
    // again, takes 0. With 250 and 100 wanted, this passes -150, which is ignored, and the next
    // line takes 150.
    wallet().IncreaseGold(gold - wallet().Gold());
    wallet().DecreaseGold(wallet().Gold() - gold);
}

void GameDriver::setHearts(int hearts) {
    wallet().IncreaseHeart(hearts - wallet().Heart());
    wallet().DecreaseHeart(wallet().Heart() - hearts);
}

void GameDriver::setStars(int stars) {
    wallet().IncreaseStar(stars - wallet().Star());
    wallet().DecreaseStar(wallet().Star() - stars);
}

void GameDriver::goTo(const char* sceneName, LoadSceneData loadData) {
    GameSceneManager::Instance().loadScene(sceneName, std::move(loadData), false);
    waitForScene(sceneName);
}

void GameDriver::waitForScene(std::string_view sceneName, float limitSeconds) {
    waitFor(
        fmt::format("the scene {0}", sceneName),
        [sceneName] {
            // The scene can be current while the loading curtain is still there, so both are
            // checked.
            return GameSceneManager::Instance().isCurrentScene(sceneName) && !world().findComponent<UILoading>();
        },
        limitSeconds);
}

void GameDriver::waitForWindow(std::string_view path, float limitSeconds) {
    waitFor(
        fmt::format("the window {0}", path),
        [path] {
            const GameUIWindow* window = GameUIManager::Instance().findOpened(path);
            // An open window that is still moving does not count.
            return window && !window->isTwenning();
        },
        limitSeconds);
}

void GameDriver::waitForWindowToClose(std::string_view path, float limitSeconds) {
    waitFor(
        fmt::format("the window {0} to close", path), [path] { return !isWindowOpen(path); }, limitSeconds);
}

bool GameDriver::isWindowOpen(std::string_view path) {
    return GameUIManager::Instance().isOpened(path);
}

// The clock moves while the runtime is paused, so the game meets the whole span at once when it
// resumes, and not as frames played.
void GameDriver::stayAway(TimeSpan span) {
    m_driver.runtime().setPaused(true);
    wallClock().advance(span);
    m_driver.runtime().setPaused(false);
}

void GameDriver::waitFor(std::string_view what, const Driver::Condition& condition, float limitSeconds) {
    // A reference, not a copy, so that a failure that arises during the wait is seen below.
    const std::optional<std::string>& failure = m_driver.runtime().failure();
    // A failure ends the wait at once, and the condition is then not asked again. That is why the
    // failure is checked first afterwards: `hasEnded` is true for it as well.
    const bool hasEnded = m_driver.runUntil([&] { return failure || condition(); }, limitSeconds);
    if (failure)
        throw std::runtime_error(*failure);
    if (!hasEnded)
        throw std::runtime_error(fmt::format("Waited in vain for {0}, in the scene {1}", what, world().sceneName()));
}

} // namespace Glimmerstep
