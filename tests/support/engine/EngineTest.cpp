/*
 * Starts a headless run for a test and sorts its log into two lists: all lines, and those of the
 * error and exception routes. Restarts go on filling the same lists. takeErrors and expectError
 * remove lines from the second list, and whatever remains there at the end fails the test.
 */
#include "tests/support/engine/EngineTest.h"

#include <cstdlib>

namespace Engine {

EngineTest::EngineTest() {
    restartRuntime();
}

EngineTest::~EngineTest() {
    // Stopped before the check, so that errors logged during the shutdown count as well.
    stopRuntime();
    EXPECT_THAT(m_errors, testing::IsEmpty()) << "The log holds errors that the test did not expect";
}

void EngineTest::restartRuntime(std::uint64_t seed) {
    // Read before the old run is replaced, since its clock goes with it. After a stopRuntime there
    // is no clock to read, and the run begins at the default time.
    const DateTime now = Runtime::exists() ? wallClock().now() : defaultStartTime();
    const auto record = [this](LogRoute route, std::string_view line) {
        m_lines.emplace_back(line);
        if (route == LogRoute::Error || route == LogRoute::Exception)
            m_errors.emplace_back(line);
    };
    startRuntime(testPlatform.services(), {.seed = seed, .virtualClock = now, .logSink = record});
}

std::vector<std::string> EngineTest::takeErrors() {
    return std::exchange(m_errors, {});
}

void EngineTest::expectError(std::string_view text) {
    const auto taken =
        std::erase_if(m_errors, [text](const std::string& line) { return line.find(text) != line.npos; });
    EXPECT_GT(taken, 0u) << "No error line contains: " << text;
}

bool EngineTest::hasLogged(std::string_view text) const {
    return std::ranges::any_of(m_lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

void EngineTest::screenshot(std::string_view name) {
    if (const char* folder = std::getenv("GLIMMERSTEP_SCREENSHOTS"))
        saveScreenshot(std::filesystem::path(folder) / std::string(name).append(".png"));
}

} // namespace Engine
