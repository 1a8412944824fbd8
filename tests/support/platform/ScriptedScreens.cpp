/*
 * Each show method wraps its callbacks into one function that takes a bool, and begin keeps it
 * until the test calls accept or dismiss, which run it through end. The member open names the
 * screen that waits for an answer. Opening a second one before the first has ended fails the test.
 */
#include "tests/support/platform/ScriptedScreens.h"

#include <gtest/gtest.h>

#include <utility>

namespace Testing {

using namespace Platform;

void ScriptedScreens::showInterstitial(Callback closed) {
    begin(Screen::Interstitial, [closed](bool) { closed(); });
}

void ScriptedScreens::showRewarded(float, Callback watched, Callback closed) {
    begin(Screen::Rewarded, [watched, closed](bool isAccepted) {
        // An accepted advert calls watched and then closed; a dismissed one calls closed alone.
        if (isAccepted)
            watched();
        closed();
    });
}

void ScriptedScreens::showPurchase(const Product& offered, std::function<void(bool)> answered) {
    product = offered;
    begin(Screen::Purchase, std::move(answered));
}

void ScriptedScreens::showLeaderboard(const Leaderboard& shown, Callback closed) {
    leaderboard = shown;
    begin(Screen::Leaderboard, [closed](bool) { closed(); });
}

void ScriptedScreens::showAchievements(const Achievements& shown, Callback closed) {
    achievements = shown;
    begin(Screen::Achievements, [closed](bool) { closed(); });
}

void ScriptedScreens::begin(Screen screen, std::function<void(bool)> ended) {
    EXPECT_EQ(open, Screen::None) << "A service screen opened over another";
    open = screen;
    m_ended = std::move(ended);
}

void ScriptedScreens::end(bool isAccepted) {
    ASSERT_NE(open, Screen::None) << "No service screen is open";
    // Both open and m_ended are cleared before the callback runs, so the callback may itself open
    // the next screen.
    open = Screen::None;
    std::exchange(m_ended, {})(isAccepted);
}

} // namespace Testing
