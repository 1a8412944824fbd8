/*
 * Drives the drawn service screens (banner, full-screen cards, store, leaderboard and
 * achievements) with clicks and key presses, and checks what they answer and what input slips past
 * them. The fixture installs the services, then builds a scene whose Underneath component counts
 * the input that reaches it. Callbacks append words to the shared events list, so a test reads
 * from it both which answers came and in what order. Adverts go through show(), which keeps the
 * current one alive in the fixture.
 */
#include "engine/input/PointerTarget.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "game/services/ServiceSetup.h"
#include "game/services/social/GameServicesIds.h"
#include "game/ui/kit/Kit.h"
#include "platform/services/Adverts.h"
#include "tests/support/foundation/FoundationTest.h"

namespace Glimmerstep {
namespace {

using testing::ElementsAre;

/// Stands for whatever scene lies beneath the service screens.
class Underneath : public PointerTarget {
public:
    // Presses and Back keys share one counter, so zero means that neither got through.
    int inputCount = 0;

    void onPointerDown(const PointerEvent&) override { ++inputCount; }
    // The key is polled each frame and counts when it is let go, adding 0 or 1.
    void onFrame() override { inputCount += input().wentUp(Key::Back); }
};

class ServiceScreensTest : public FoundationTest {
protected:
    ServiceScreensTest() {
        installServices();
        Object& scene = world().create("Scene");
        scene.add<Canvas>(Sorting{SortingLayer::Curtain});
        scene.add<Image>("backdrop_play2");
        underneath = scene.add<Underneath>();
    }

    Platform::AdEvents recordedEvents() {
        return {.rewardEarned = [this](double, auto&) { events.push_back("reward"); },
                .closed = [this] { events.push_back("closed"); }};
    }
    // Storing the new advert destroys the one before it. The member keeps the advert alive after
    // this returns.
    void show(std::unique_ptr<Platform::Advert> created) {
        advert = std::move(created);
        advert->load({});
        advert->show();
    }
    // Uses up 0.4 seconds itself, which tests that count seconds must add to their own.
    void look(std::string_view name) {
        runFor(0.4f);
        screenshot(name);
        for (const Text* text : object("ServiceScreens").getAllInChildren<Text>())
            EXPECT_FALSE(text->overflows()) << text->object().path();
    }

    Platform::Adverts& adverts = platform().adverts();
    std::unique_ptr<Platform::Advert> advert;
    Ref<Underneath> underneath;
    std::vector<std::string> events;
};

TEST_F(ServiceScreensTest, TheBannerTakesOnlyItsStripAndOutlivesTheScene) {
    show(adverts.createBanner("", {}, {}));
    look("service_banner");
    // The two clicks straddle the edge of the strip: the one at y 95 is kept, the one at y 105
    // falls through.
    click({360, 95});
    EXPECT_EQ(underneath->inputCount, 0);
    click({360, 105});
    EXPECT_EQ(underneath->inputCount, 1);

    // The next scene is empty, so a banner still on show cannot belong to the scene that was left.
    templates().addScene("Next", [](Object&) {});
    world().loadScene("Next");
    stepFrames(2);
    EXPECT_TRUE(isShown("AdBanner"));
    advert->hide();
    EXPECT_FALSE(isShown("AdBanner"));
}

TEST_F(ServiceScreensTest, ACardKeepsPressesAndTheBackKeyFromTheGame) {
    show(adverts.createInterstitial("", recordedEvents()));
    look("service_interstitial");
    click({5, 5});
    // Had the click in the corner closed the card, this key would have gone on to the scene and
    // been counted there.
    pressKey(Key::Back);
    EXPECT_THAT(events, ElementsAre("closed"));
    EXPECT_EQ(underneath->inputCount, 0);

    // The same key now arrives, so the zero above came from the card and not from dead input.
    pressKey(Key::Back);
    EXPECT_EQ(underneath->inputCount, 1);
}

TEST_F(ServiceScreensTest, ARewardTakesThreeRealSecondsInFrontOfThePlayer) {
    // With game time at a standstill, the countdown can only move on real time.
    frameTime().setScale(0);
    show(adverts.createRewarded("", recordedEvents()));
    // 0.8 seconds here and 0.4 in look() leave 1.8 of the three, which the card rounds up to "2".
    runFor(0.8f);
    look("service_rewarded_waiting");
    EXPECT_EQ(textOf("SecondsLeft"), "2");
    EXPECT_FALSE(canPress(object("RewardedCard/Accept")));
    runtime().setPaused(true);
    // If these five seconds counted, the reward would be earned before the card is closed.
    runFor(5);
    runtime().setPaused(false);
    press("RewardedCard/Close");
    EXPECT_THAT(events, ElementsAre("closed"));

    show(adverts.createRewarded("", recordedEvents()));
    runFor(3);
    look("service_rewarded_earned");
    press("RewardedCard/Accept");
    // The first "closed" is left from the advert given up early; the reward comes before the
    // second.
    EXPECT_THAT(events, ElementsAre("closed", "reward", "closed"));
}

TEST_F(ServiceScreensTest, TheStoreSaysThatItChargesNothingAndAnswersEachButton) {
    for (const char* button : {"Accept", "Cancel", "Close"}) {
        platform().screenSlot().screens->showPurchase(
            {"com.example.glimmerstep.gold2", "Gold × 600,000", "$4.99"},
            [this](bool isConfirmed) { events.push_back(isConfirmed ? "yes" : "no"); });
        look("service_store");
        EXPECT_EQ(textOf("StoreCard/Price"), "$4.99");
        EXPECT_THAT(textOf("StoreCard/Note"), testing::HasSubstr("No money"));
        press(std::string("StoreCard/") + button);
    }
    // Closing the card counts as a refusal, just like Cancel.
    EXPECT_THAT(events, ElementsAre("yes", "no", "no"));
}

TEST_F(ServiceScreensTest, TheProfileScreensShowWhatWasReported) {
    Platform::GameServices& services = platform().gameServices();
    // Reported out of order, so the best score reaches the first row only if the board sorts them.
    for (const int score : {8'400, 1'250'300, 31'960, 77'020})
        services.reportScore(score, "best", [](bool) {});
    services.reportProgress(GameServicesIds::achievement_stage_1_clear, 100, [](bool) {});
    services.reportProgress(GameServicesIds::achievement_stage_2_clear, 100, [](bool) {});
    // Half the progress leaves the third achievement locked, while the second, at 100, is won.
    services.reportProgress(GameServicesIds::achievement_stage_3_clear, 50, [](bool) {});

    services.showLeaderboard("best", [this] { events.push_back("leaderboard"); });
    look("service_leaderboard");
    EXPECT_EQ(textOf("Row1/Score"), "1,250,300");
    press("LeaderboardCard/Close");

    services.showAchievements([this] { events.push_back("achievements"); });
    look("service_achievements");
    EXPECT_TRUE(isShown("Row2/Won"));
    EXPECT_TRUE(isShown("Row3/Locked"));
    press("AchievementsCard/Close");
    EXPECT_THAT(events, ElementsAre("leaderboard", "achievements"));
}

} // namespace
} // namespace Glimmerstep
