/*
 * Builds the desktop's service parts, swaps in the test's own screens and device, and starts the
 * services from them. The constructor and later restarts share this one path. The player's folder,
 * the device state and the screens belong to the platform object, so they outlast each set of
 * services.
 */
#include "tests/support/platform/TestPlatform.h"

#include "platform/Device.h"
#include "platform/desktop/Desktop.h"

#include <gtest/gtest.h>

namespace Testing {

namespace {

class TestDevice final : public Platform::Device {
public:
    explicit TestDevice(TestPlatform::DeviceState& state) : m_state(state) {}

    std::string locale() const override { return m_state.locale; }
    bool isInternetReachable() const override { return m_state.isInternetReachable; }
    void setKeepAwake(bool keepAwake) override { m_state.isKeptAwake = keepAwake; }

    bool openUrl(const std::string& url) override {
        m_state.openedUrls.push_back(url);
        return true;
    }

private:
    TestPlatform::DeviceState& m_state;
};

} // namespace

TestPlatform::TestPlatform(std::filesystem::path dataFolder) : m_dataFolder(std::move(dataFolder)) {
    restart();
}

void TestPlatform::restart() {
    // The old services are destroyed before new ones are built on the same folder; on the first
    // call there are none.
    m_services.reset();
    Platform::Services::Parts parts = Platform::makeDesktopParts({
        .dataFolder = m_dataFolder,
        .persistentFolder = m_folder.path(),
        .reportProblem = [](const std::string& problem) { ADD_FAILURE() << problem; },
    });
    m_outside = {};
    m_outside.intercept(parts);
    parts.screenSlot->screens = &m_screens;
    // The new device only refers to m_device, so a changed locale or the list of opened URLs
    // carries over a restart.
    parts.device = std::make_unique<TestDevice>(m_device);
    m_services = std::make_unique<Platform::Services>(std::move(parts));
}

} // namespace Testing
