#pragma once

#include "engine/headless/Driver.h"
#include "engine/scene/World.h"
#include "tests/support/platform/TestPlatform.h"

#include <gmock/gmock.h>

namespace Engine {

/// A fresh run with no window, a virtual clock and a temporary data folder. Any error line or exception in the log
/// that the test did not take fails it.
class EngineTest : public testing::Test, public Driver {
public:
    EngineTest();
    ~EngineTest() override;

    /// Replaces the run with a new one on the same platform, at the time the old one had reached.
    void restartRuntime(std::uint64_t seed = 1);

    /// The error and exception lines since the last call, which no longer fail the test.
    std::vector<std::string> takeErrors();
    /// Takes the error lines that contain `text`, and fails the test when there is none.
    void expectError(std::string_view text);
    /// Whether any line on any route contained `text`.
    bool hasLogged(std::string_view text) const;

    /// Saves `<name>.png` in the folder that GLIMMERSTEP_SCREENSHOTS names. Without it, nothing is drawn.
    void screenshot(std::string_view name);

    Testing::TestPlatform testPlatform;

private:
    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
};

} // namespace Engine
