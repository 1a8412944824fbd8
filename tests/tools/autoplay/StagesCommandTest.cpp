/*
 * Breaks the text of one stage in memory and checks that opening it fails with the game's own
 * explanation. The change is made by a callback handed to the session, so it is in place before
 * openStage reads the stage.
 */
#include "engine/core/Resources.h"
#include "platform/desktop/Desktop.h"
#include "tools/autoplay/Commands.h"
#include "tools/autoplay/Session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Glimmerstep::Autoplay {
namespace {

TEST(StagesCommandTest, AStageThatTheGameRefusesIsReportedWithTheGamesReason) {
    const auto breakStage = [] {
        std::string stage = resources().readText("Stage/Stage1").value();
        const std::string mission = R"("m_tableId":1,"m_type":1)";
        // Only m_type changes, from 1 to 2. If the stage no longer holds this text, find returns
        // npos and replace throws, so the test cannot go on with an unbroken stage.
        stage.replace(stage.find(mission), mission.size(), R"("m_tableId":1,"m_type":2)");
        resources().overrideText("Stage/Stage1", stage);
    };
    Session session(1, "en_US", Platform::makeDesktopParts, breakStage);
    EXPECT_THAT([&] { openStage(session, 1); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                    "Refused Stage/Stage1: the mission for red counts the family of orange, not its own")));
}

} // namespace
} // namespace Glimmerstep::Autoplay
