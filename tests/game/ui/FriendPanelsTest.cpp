/*
 * Checks the friend ranking of the stage window and the friends' photos on the world map. Helpers
 * turn what is on screen into plain strings, which the tests compare as whole lists. Tests with
 * friends build a FriendNetwork, add the friends and only then sign in. Answers take some frames
 * to arrive, so those tests poll with waitUntil before they compare.
 */
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "game/scenes/worldmap/UIWorldMapScrollItem.h"
#include "game/ui/stage/UIStageWindow.h"
#include "game/ui/stage/UIStageWindowFriend.h"
#include "tests/support/game/FriendNetwork.h"
#include "tests/support/game/PlayTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Glimmerstep {
namespace {

using testing::ElementsAre;

class FriendPanelsTest : public PlayTest {
protected:
    // Needs an open stage window, since the component it finds is used at once.
    void showRanking() {
        world().findComponent<UIStageWindow>()->initializeFriend();
        stepFrames();
    }

    /// "rank name score" for each row.
    std::vector<std::string> ranking() {
        std::vector<std::string> rows;
        // A hidden ranking gives an empty list, so that waitUntil can poll before the rows are
        // there.
        if (!isShown("Ranking"))
            return rows;
        for (auto* row : object("Ranking").getAllInChildren<UIStageWindowFriendScrollItem>()) {
            // Reads the first Text found under the named part; later ones are ignored.
            const auto part = [row](const char* name) {
                return row->object().find(name)->getAllInChildren<Text>().front()->text();
            };
            rows.push_back(fmt::format("{} {} {}", part("Rank"), part("Name"), part("Score")));
        }
        return rows;
    }

    void askForPhotos() {
        // Asks only a page that holds stage 1, so the photos looked for are the ones that page
        // puts up.
        for (auto* page : object("Map").getAllInChildren<UIWorldMapScrollItem>())
            if (page->getStage(1))
                page->startCoUpdateFriendPhoto();
    }

    // Names the parent of each photo. Sorting frees the result from the order of the tree, and
    // duplicates stay, so two photos on one stage would show up as two entries.
    std::vector<std::string> stagesWithPhotos() {
        std::vector<std::string> stages;
        for (auto* photo : object("Map").getAllInChildren<UIWorldMapFriendPhoto>())
            stages.push_back(photo->object().parent()->name());
        std::ranges::sort(stages);
        return stages;
    }
};

TEST_F(FriendPanelsTest, WithoutAFriendsPlatformThePlayerIsAGuestAndSigningInFailsEachTime) {
    openStageWindow();
    EXPECT_FALSE(isShown("Ranking"));
    showRanking();
    // A question mark stands where no score is known.
    EXPECT_THAT(ranking(), ElementsAre(fmt::format("1 {} ?", StringHelper::get(eString::Guest))));
    // The second round shows that a failed sign-in leaves the button working.
    for (int attempt = 0; attempt < 2; ++attempt) {
        press("Ranking/Login");
        EXPECT_EQ(awaitMessage(), StringHelper::get(eString::LoginFailed));
        answerMessage("Ok");
    }
    screenshot("ranking-guest");
}

TEST_F(FriendPanelsTest, SigningInPaysTheBonusAndRanksTheFriendsByTheirScores) {
    FriendNetwork network(*this);
    network.addFriend("ann", "Ann", {{kStage, 900}});
    network.addFriend("bo", "Bo", {{1, 7000}});
    network.addFriend("cy", "Cyrille-Alexandre", {{kStage, 125200}});
    openStageWindow();
    showRanking();
    press("Ranking/Login");
    takeReward();
    EXPECT_EQ(wallet().Heart(), kHearts + 5);
    // Ann's row is complete only once her score has arrived, so this waits for the data and not
    // just for the rows.
    network.waitUntil([this] { return testing::Value(ranking(), testing::Contains("2 Ann 900")); });
    // Bo has a score on stage 1 only, so on this stage he has none and comes last, however high
    // the other one is.
    EXPECT_THAT(ranking(), ElementsAre("1 Cyrille-Alexandre 125200", "2 Ann 900", "3 Bo ?"));
    EXPECT_FALSE(isShown("Ranking/Login"));
    runFor(2);
    screenshot("ranking");
}

TEST_F(FriendPanelsTest, OfflineTheRowsComeFromWhatIsKnownWithThePlayersOwnBestScore) {
    FriendNetwork network(*this);
    network.addFriend("ann", "Ann", {{kStage, 900}});
    network.signIn();
    openStageWindow();
    showRanking();
    // The rows have to be learnt while online, because the second half of the test has nothing
    // else to show.
    network.waitUntil([this] { return testing::Value(ranking(), testing::Contains("1 Ann 900")); });
    press("UIStageWindow/Close");
    waitForWindowToClose(eWindow::Stage);

    // The score is set on the device alone. At 1200 it beats Ann's 900, so the player takes the
    // first rank and she moves to the second.
    progress().SetScore(kStage, 1200);
    testPlatform.device().isInternetReachable = false;
    openStageWindow();
    showRanking();
    EXPECT_THAT(ranking(), ElementsAre("1 Nova 1200", "2 Ann 900"));
}

TEST_F(FriendPanelsTest, AWinIsReportedOnceAndTheListHoldsTheBestTen) {
    FriendNetwork network(*this);
    // The friends score 1 to 15. With the player first, Pal15 is second and Pal14 third, so the
    // tenth row is Pal7 with 7 and the six below are cut off.
    for (int number = 1; number <= 15; ++number)
        network.addFriend(fmt::format("id{}", number), fmt::format("Pal{}", number), {{kStage, number}});
    network.signIn();
    winStage();
    showRanking();
    // Read after the win, as the score depends on how the stage was played.
    const std::string ownRow = fmt::format("1 Nova {}", progress().GetScore(kStage));
    network.waitUntil([&] { return testing::Value(ranking(), testing::Contains(ownRow)); });
    EXPECT_THAT(ranking(), testing::SizeIs(10));
    EXPECT_EQ(ranking().back(), "10 Pal7 7");

    // Going away and coming back, then letting some sixty frames pass, gives a second report the
    // chance to be sent before the packets are counted.
    stayAway(std::chrono::seconds(1));
    int frames = 0;
    network.waitUntil([&frames] { return ++frames > 60; });
    const auto isReport = [](const std::string& packet) {
        return Json::read<Packet>(packet).pid == int(eProtocol::StageClear);
    };
    EXPECT_EQ(std::ranges::count_if(network.packets(), isReport), 1);
}

TEST_F(FriendPanelsTest, TheMapShowsOneFriendOnEachStageThatHasRoom) {
    constexpr int kDancerStage = 6;
    FriendNetwork network(*this);
    // Cy and Di share stage 4, which must show one photo and not two. Bo, Ed and Flo stand on
    // stages where no photo is expected.
    network.addFriend("ann", "Ann", {{1, 100}});
    network.addFriend("bo", "Bo", {{kStage, 100}});
    network.addFriend("cy", "Cy", {{4, 100}});
    network.addFriend("di", "Di", {{4, 100}});
    network.addFriend("ed", "Ed", {{kDancerStage, 100}});
    network.addFriend("flo", "Flo", {{12, 100}});
    network.signIn();
    bool isKnown = false;
    // The friends must be known before the map is visited. The callback writes to a local, which
    // the wait below keeps in scope until it has run.
    network.friends().loadUsers([&isKnown](auto...) { isKnown = true; });
    network.waitUntil([&isKnown] { return isKnown; });

    // The second visit is served from what the first one learnt.
    for (int visit = 0; visit < 2; ++visit) {
        goToWorldMap();
        askForPhotos();
        network.waitUntil([this] { return isShown("FriendPhoto"); });
        EXPECT_THAT(stagesWithPhotos(), ElementsAre("Stage1", "Stage4"));
    }
    screenshot("map-friends");
}

} // namespace
} // namespace Glimmerstep
