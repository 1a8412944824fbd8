#include "game/data/StringHelper.h"
#include "game/foundation/messages/GameSignals.h"
#include "game/services/AndroidPermissionPlugin.h"
#include "game/services/GameAnalytics.h"
#include "game/services/ServiceSetup.h"
#include "tests/support/foundation/FoundationTest.h"

namespace Glimmerstep {
namespace {

using testing::ElementsAre;
using Event = Testing::OutsideServices::Event;

class BridgeTest : public FoundationTest {
protected:
    Testing::OutsideServices& outside = testPlatform.outside();
};
using AnalyticsTest = BridgeTest;
using PermissionTest = BridgeTest;

// The first two calls report ready but leave the user id unset. The third waits on the stalled
// repair, so the count stays at 2 until the repair is answered, and the user id comes with that
// answer.
TEST_F(AnalyticsTest, TheServiceIsSetUpOnlyAfterARepairAndTheGameGoesOnEitherWay) {
    int readyCount = 0;
    const auto initialize = [&] { GameAnalytics::initialize([&] { ++readyCount; }); };
    initialize();
    outside.analyticsDependencies = Platform::DependencyStatus::UnavailableMissing;
    outside.analyticsRepair.fail();
    initialize();
    expectError("Could not resolve all Firebase dependencies: UnavailableMissing");

    outside.analyticsRepair.stall();
    initialize();
    EXPECT_EQ(readyCount, 2);
    EXPECT_EQ(outside.analyticsUserId, std::nullopt);
    outside.analyticsRepair.resume();
    EXPECT_EQ(readyCount, 3);
    EXPECT_EQ(outside.analyticsUserId, "halvoric");
    EXPECT_EQ(outside.userProperties["sign_up_method"], "Google");
}

TEST_F(AnalyticsTest, EventsReachTheServiceOnceFromEveryLayer) {
    installServices();
    // A second install must not connect the signal again, or the emitted shop event would be
    // listed twice.
    installServices();
    gameSignals().analyticsEvent.emit(eAnalytics::EventShop, eAnalytics::ParameterBuyClub, "Id : 2");
    GameAnalytics::logShopEvent(eAnalytics::ParameterBuyDeco, 7);
    GameAnalytics::logStageEvent(eAnalytics::EventStageStart, 30);
    // Stage 30 is logged and stage 31 is not, so one signal and four calls make four events.
    GameAnalytics::logStageEvent(eAnalytics::EventStageStart, 31);
    GameAnalytics::logEvent("Count", "Value", 3);
    EXPECT_THAT(outside.events, ElementsAre(Event{"EventShop", {{"ParameterBuyClub", "Id : 2"}}},
                                            Event{"EventShop", {{"ParameterBuyDeco", "Id : 7"}}},
                                            Event{"EventStageStart_30", {}}, Event{"Count", {{"Value", 3}}}));
}

TEST_F(PermissionTest, OnlyAGrantCountsAndOnlyTheLatestRequestIsAnsweredOnce) {
    auto& plugin = world().create("Permission").add<AndroidPermissionPlugin>();
    std::vector<bool> answers;
    const auto record = [&](bool isGranted) { answers.push_back(isGranted); };
    for (const char* reply : {"PERMISSION_DENIED", "", "maybe", "PERMISSION_GRANTED"}) {
        outside.permissionReply = reply;
        plugin.check(record);
    }
    EXPECT_EQ(outside.permissionRequest.settingsText, StringHelper::get(eString::PermissionSetting));

    // The second check replaces the first, whose callback would fail the test. The reply is still
    // the grant that ended the loop, hence the fifth answer, true.
    outside.permission.stall();
    plugin.check([](bool) { FAIL(); });
    plugin.check(record);
    outside.permission.resume();
    EXPECT_THAT(answers, ElementsAre(false, false, false, true, true));
}

TEST_F(PermissionTest, ARequestThatIsNeverAnsweredIsARefusalInTime) {
    auto& plugin = world().create("Permission").add<AndroidPermissionPlugin>();
    std::vector<bool> answers;
    outside.permission.drop();
    plugin.check([&](bool isGranted) { answers.push_back(isGranted); });
    // One second short of the limit nothing is answered; two more seconds pass it and bring the
    // refusal.
    runFor(AndroidPermissionPlugin::kAnswerSeconds - 1);
    EXPECT_THAT(answers, testing::IsEmpty());
    runFor(2);
    EXPECT_THAT(answers, ElementsAre(false));
}

} // namespace
} // namespace Glimmerstep
