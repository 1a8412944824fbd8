#pragma once

#include "app/headless/GameDriver.h"
#include "game/data/user/User.h"
#include "game/ui/GameUIManager.h"
#include "tests/support/foundation/FoundationTest.h"

#include <string>

namespace Glimmerstep {

/// The whole game, booted to the login screen's start button. Set the player up, then go where the test begins:
///
///     clearStages(4);
///     setGold(5000);
///     goToWorldMap();
///     press("Stage5");
///     waitForWindow(eWindow::Stage);
class GameTest : public FoundationTest, public GameDriver {
public:
    enum class Player {
        Returning, ///< Has seen the intro and all tutorials.
        New,
        NotBooted, ///< Nothing is started; the test calls `boot` itself.
    };

    explicit GameTest(Player player = Player::Returning);

    /// Boots the game with everything logged.
    void boot();
    /// Closes the game as the player would, and boots it again on the same data, `timeAway` later.
    void quitAndRestart(TimeSpan timeAway = {});
    /// The same for a game that had no chance to save.
    void killAndRestart(TimeSpan timeAway = {});

    /// Waits for the message window and gives its text.
    std::string awaitMessage();
    /// Presses the message window's "Ok", "Yes", "No" or "Close", and waits for it to go.
    void answerMessage(std::string_view button);
    /// Waits for the window that shows a reward, and closes it.
    void takeReward();
    /// Waits for a rewarded advert, watches it to its end and closes it.
    void watchAdvert();

    /// Where it lies on the screen, as drawn.
    static Rect screenRectOf(const Object& target);
    static UserUserData& wallet() { return user().userUserData(); }
    static GameSceneManager& scenes() { return GameSceneManager::Instance(); }
    static GameUIManager& windows() { return GameUIManager::Instance(); }

protected:
    static void logEverything();

private:
    void pressAndOutlast(std::string_view path, std::string_view button);

    // These would bring up the lower layers alone.
    using FoundationTest::restartGame;
    using FoundationTest::startGame;
};

} // namespace Glimmerstep
