#pragma once

#include "engine/headless/Driver.h"
#include "game/scenes/GameSceneManager.h"

#include <string_view>

namespace Glimmerstep {

/// Takes a run with no window through the game, for tests and tools. What does not come about in time throws, and says
/// what was waited for.
class GameDriver {
public:
    explicit GameDriver(Driver& driver) : m_driver(driver) {}
    virtual ~GameDriver() = default;

    /// Starts the game in the driver's fresh run and waits for the start button. The player's data is loaded by then.
    void bootToLogin();

    // Shortcuts through the player's progress.
    /// Marks the intro as seen and every tutorial as done.
    static void skipLessons();
    /// Clears the stages from 1 to `lastStageId`, with that many stars each and in the wallet.
    static void clearStages(int lastStageId, int stars = 3);
    /// Buys every club, dancer and decoration.
    static void buyEverything();
    static void setGold(const BigInt& gold);
    static void setHearts(int hearts);
    static void setStars(int stars);

    /// Changes the scene as the game would, and waits for the new one.
    void goTo(const char* sceneName, LoadSceneData loadData = {});
    void goToLobby() { goTo(eScene::Lobby, LobbySceneData{}); }
    void goToWorldMap() { goTo(eScene::WorldMap, WorldMapSceneData{}); }
    void goToStage(int stageId) { goTo(eScene::Play, PlayLoadSceneData{.stageTableId = stageId}); }

    /// Until that scene is the current one and its curtain has opened.
    void waitForScene(std::string_view sceneName, float limitSeconds = 30);
    /// Until the window with that path of `eWindow` is open and at rest.
    void waitForWindow(std::string_view path, float limitSeconds = 30);
    void waitForWindowToClose(std::string_view path, float limitSeconds = 10);
    static bool isWindowOpen(std::string_view path);

    /// Sends the game to the background for that long on the wall clock, and brings it back.
    void stayAway(TimeSpan span);

protected:
    /// What `bootToLogin` begins with: `startGame`, unless a test wants scenes of its own.
    virtual void launch();

private:
    void waitFor(std::string_view what, const Driver::Condition& condition, float limitSeconds);

    Driver& m_driver;
};

} // namespace Glimmerstep
