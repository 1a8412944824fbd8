#pragma once

#include "game/scenes/Scene.h"
#include "tests/support/game/GameTest.h"

namespace Glimmerstep {

/// A bare scene that runs its hand-over's callback and answers the back key.
class StandInScene : public Scene {
public:
    static void build(Object& root);

    void initialize(bool showLoading) override;
    void update() override { handleBackKey(); }
    bool isHeartAtStake() const override { return hasHeartAtStake; }

    bool hasHeartAtStake = false;
    bool barsBackKey = false;
    int backPressesWithoutWindow = 0;

private:
    bool isBackKeyBarred() const override { return barsBackKey; }
    void onBackWithoutWindow() override { ++backPressesWithoutWindow; }
};

/// The scene shell, the shared windows and the timed works by themselves: the lobby, the world map, the play scene and
/// the other windows are bare stand-ins. A returning player begins in the lobby.
class ShellTest : public GameTest {
public:
    explicit ShellTest(Player player = Player::Returning);

    static StandInScene& standIn() { return *scenes().getCurrentScene<StandInScene>(); }

protected:
    void launch() override;
};

} // namespace Glimmerstep
