/*
 * Boots the whole game for a test, restarts it on the same data and works its windows. The
 * constructor hands `Start::Later` to the foundation, so the game starts in `boot`, and the two
 * restarts go through that same method. Closing a message or a reward ends in `pressAndOutlast`,
 * which waits for the window, presses its button and waits until that window is gone.
 */
#include "tests/support/game/GameTest.h"

#include "engine/scene/Camera.h"
#include "framework/core/Console.h"
#include "game/foundation/settings/DebugSettings.h"
#include "game/services/ads/GameAdsManager.h"

#include <fmt/format.h>

namespace Glimmerstep {

GameTest::GameTest(Player player) : FoundationTest(Start::Later), GameDriver(static_cast<Driver&>(*this)) {
    if (player != Player::NotBooted)
        boot();
    if (player == Player::Returning)
        skipLessons();
}

void GameTest::boot() {
    // Comes first, so that the boot itself is logged too.
    logEverything();
    bootToLogin();
}

void GameTest::logEverything() {
    DebugSettings& debug = DebugSettings::instance();
    debug.isDebug = true;
    debug.console.level = static_cast<int>(Console::eLevel::Max);
}

void GameTest::quitAndRestart(TimeSpan timeAway) {
    runtime().quit();
    killAndRestart(timeAway);
}

void GameTest::killAndRestart(TimeSpan timeAway) {
    killGame();
    // The clock moves while no game is running, so the next run meets the whole absence at once
    // when it boots.
    wallClock().advance(timeAway);
    boot();
}

std::string GameTest::awaitMessage() {
    waitForWindow(eWindow::Message);
    return textOf("UIMessageWindow/Desc");
}

void GameTest::answerMessage(std::string_view button) {
    pressAndOutlast(eWindow::Message, button);
}

void GameTest::takeReward() {
    pressAndOutlast(eWindow::AcquireItem, "Ok");
}

void GameTest::watchAdvert() {
    press("RewardedCard/Accept");
    ASSERT_TRUE(runUntil([] { return !GameAdsManager::Instance().isShowing(); }));
}

/// Follows the window itself, since its callback may open another of the same kind.
Rect GameTest::screenRectOf(const Object& target) {
    const Transform toScreen = Camera::worldToScreen() * target.worldTransform();
    const Rect rect = target.rect();
    // The transform may flip an axis, so the corners are sorted again. With y turned into 100 - y,
    // (0, 0) and (10, 20) become (0, 100) and (10, 80), which gives (0, 80) to (10, 100). Two
    // corners are enough only while the sides stay parallel to the axes.
    const Vec2 corner = toScreen(rect.min);
    const Vec2 opposite = toScreen(rect.max);
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

void GameTest::pressAndOutlast(std::string_view path, std::string_view button) {
    waitForWindow(path);
    // Taken before the press, because afterwards the path may find nothing or a newer window.
    const Ref<GameUIWindow> window = windows().findOpened(path);
    press(fmt::format("{0}/{1}", window->object().name(), button));
    ASSERT_TRUE(runUntil([&window] { return !window; }));
}

} // namespace Glimmerstep
