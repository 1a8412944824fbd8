/*
 * Plays the start of the game as a new player would, from the title through the lessons and the
 * first stage to a restart. The steps depend on each other, so the order must stay. Its last
 * checks read the values after the game was killed, which proves that they had been saved.
 */
#include "tests/support/game/PlayTest.h"
#include "tools/autoplay/StagePlayer.h"

namespace Glimmerstep {
namespace {

class MainRoadTest : public PlayTest {
protected:
    MainRoadTest() : PlayTest(Player::New) {}

    /// Presses wherever the hand points, until the chain of lessons has ended.
    void followLessons() {
        // The chain counts as ended when no hand has shown for 4 seconds, so the pause between two
        // lessons must be shorter.
        while (runUntil([this] { return isShown("Pointer/Hand"); }, 4)) {
            runFor(1);
            click(screenPointOf(object("Pointer")));
            runFor(0.6f);
        }
    }
};

TEST_F(MainRoadTest, ANewPlayerWinsTheFirstStageGoesOnToTheSecondAndFindsItAllAgainAfterARestart) {
    const int hearts = wallet().Heart();
    press("Start");
    press("Skip");
    waitForScene(eScene::Lobby);
    followLessons();
    // The lessons can end with the shop still open, which would cover the play button.
    if (const GameUIWindow* shop = windows().findOpened(eWindow::LobbyShop))
        press(shop->object().name() + "/Close");
    press("Play");
    waitForScene(eScene::WorldMap);
    screenshot("road-map");
    followLessons();
    waitForScene(eScene::Play);
    awaitBoard();
    runFor(1);
    screenshot("road-stage");

    const Autoplay::Outcome outcome = Autoplay::playStage(*this);
    ASSERT_EQ(outcome.end, Autoplay::Outcome::End::Won);
    waitForWindow(eWindow::Stage);
    runFor(2);
    screenshot("road-clear");
    EXPECT_TRUE(isShown("UIStageWindow/Guide"));
    press("Next");
    press("BeforePlay/Start");
    // There is no play scene during the change, so its presence is checked before the stage is
    // asked for its id.
    ASSERT_TRUE(runUntil([] { return PlayScene::current() && stage().stageTableId() == 2; }));
    awaitBoard();

    killAndRestart();
    // The second stage was entered but no move was made, so the kill costs no heart.
    EXPECT_EQ(wallet().Heart(), hearts);
    EXPECT_GT(outcome.stars, 0);
    EXPECT_EQ(wallet().Star(), outcome.stars);
    EXPECT_EQ(progress().GetScore(1), outcome.score);
    press("Start");
    press("Play");
    waitForScene(eScene::WorldMap);
    runFor(3);
    EXPECT_TRUE(canPress(object("Stage2")));
    EXPECT_FALSE(canPress(object("Stage3")));
}

} // namespace
} // namespace Glimmerstep
