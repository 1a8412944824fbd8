#pragma once

#include "platform/Services.h"
#include "tests/support/platform/ScriptedScreens.h"
#include "tests/support/platform/TempFolder.h"
#include "tools/outside/OutsideServices.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// The desktop's services on a temporary folder, with a device that the test controls. A problem that the services
/// report fails the test.
class TestPlatform {
public:
    /// What the device answers, and what it has been asked to do.
    struct DeviceState {
        std::string locale = "en_US";
        bool isInternetReachable = true;
        bool isKeptAwake = false;
        std::vector<std::string> openedUrls;
    };

    /// The data folder is by default the built one, beside the test program.
    explicit TestPlatform(std::filesystem::path dataFolder = {});

    Platform::Services& services() { return *m_services; }
    DeviceState& device() { return m_device; }
    OutsideServices& outside() { return m_outside; }
    ScriptedScreens& screens() { return m_screens; }
    /// The player's folder.
    const std::filesystem::path& folder() const { return m_folder.path(); }

    /// Ends the services and starts new ones on the same folder, as a second run would. Whatever uses the old ones
    /// must be gone by then. The controls of `outside()` start afresh.
    void restart();

private:
    std::filesystem::path m_dataFolder;
    TempFolder m_folder;
    DeviceState m_device;
    OutsideServices m_outside;
    ScriptedScreens m_screens;
    std::unique_ptr<Platform::Services> m_services;
};

} // namespace Testing
