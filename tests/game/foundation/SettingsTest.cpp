/*
 * Changes settings before the game starts and checks how the start and the managers respond. Bad
 * settings must stop the start with an error that names the file and the reason, and debug
 * switches must have no effect while the debug flag is off. The pool test lists one pool in the
 * settings and borrows from it by name. The settings objects are shared instances, so a change
 * made through a reference reaches the code under test.
 */
#include "engine/core/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "framework/core/Console.h"
#include "framework/encoding/Json.h"
#include "game/foundation/pools/GameBasePool.h"
#include "game/foundation/pools/GamePoolManager.h"
#include "game/foundation/settings/DebugSettings.h"
#include "game/foundation/settings/GameSettings.h"
#include "platform/StartupError.h"
#include "tests/support/foundation/FoundationTest.h"

namespace Glimmerstep {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsTest : public FoundationTest {
protected:
    // The game is not started by the fixture, which leaves each test time to alter settings or add
    // templates first.
    SettingsTest() : FoundationTest(Start::Later) {}
};

TEST_F(SettingsTest, UnusableSettingsStopTheStartAndSayWhy) {
    // These are copies of usable settings with one value spoilt in each, so the error can come
    // from that value alone.
    GameSettings noLanguage = GameSettings::instance();
    noLanguage.app.language = static_cast<eLanguage>(-1);
    GameSettings shortKey = GameSettings::instance();
    shortKey.cipher.key = shortKey.cipher.iv;
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {std::nullopt, "missing"},
        {"{", "can't be used"},
        {R"({"block": {"swapTime": "fast"}})", "swapTime"},
        {Json::write(shortKey), "cipher.key"},
        {Json::write(noLanguage), "app.language"},
    };
    for (const auto& [text, reason] : cases) {
        // GameSettings is kept once loaded. Without this the next instance call would return the
        // old settings and never read the new text.
        killGame();
        resources().overrideText("Settings/GameSettings", text);
        EXPECT_THAT([] { GameSettings::instance(); },
                    ThrowsMessage<Platform::StartupError>(AllOf(HasSubstr("GameSettings.json"), HasSubstr(reason))));
    }
}

TEST_F(SettingsTest, TheDebugSwitchesCountOnlyInADebugBuild) {
    DebugSettings& debug = DebugSettings::instance();
    GameSettings::RealServer& server = GameSettings::instance().realServer;
    debug.console = {.level = 300};
    server.type = GameSettings::RealServer::eType::Staging;
    const auto level = [&] {
        // The console takes its level during initialize, so it has to run again after each change
        // to the switches.
        debug.initialize();
        return Console::settings().level;
    };

    ASSERT_FALSE(debug.isDebug) << "the game is shipped with the debug flag off";
    EXPECT_EQ(level(), 0);
    EXPECT_EQ(server.getUrl(), server.url.production);

    debug.isDebug = true;
    EXPECT_EQ(level(), 300);
    EXPECT_EQ(server.getUrl(), server.url.staging);
    // A customLevel of 0 wins over the level of 300, so 0 counts as a chosen value and not as
    // unset.
    debug.console.customLevel = 0;
    EXPECT_EQ(level(), 0);
}

TEST_F(SettingsTest, TheListedPoolsHandOutAndTakeBack) {
    // The template and the list must both be in place before initialize, which reads them. The
    // pool is then known by the last part of its resPath.
    templates().add("Effect/Spark", [](Object& root) { root.add<GameBasePool>(); });
    GameSettings::instance().pool.datas = {{.resPath = "Effect/Spark", .initCount = 1, .maxCount = 1}};
    GamePoolManager& pools = GamePoolManager::Instance();
    pools.initialize();

    BasePool* spark = pools.pop("Spark");
    ASSERT_NE(spark, nullptr);
    // With a maxCount of 1 and that one handed out, pop returns null instead of building another.
    // Dispose gives the object back, and the next pop returns the same one.
    EXPECT_EQ(pools.pop("Spark"), nullptr);
    spark->Dispose();
    EXPECT_EQ(pools.pop("Spark"), spark);
}

} // namespace

} // namespace Glimmerstep
