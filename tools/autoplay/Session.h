#pragma once

#include "app/headless/GameDriver.h"
#include "platform/desktop/Desktop.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Glimmerstep::Autoplay {

/// The whole game with no window, for a new player whose data is thrown away afterwards.
class Session : public Driver, public GameDriver {
public:
    /// Lets a caller change the options, or replace some of the services, at each boot.
    using MakeParts = std::function<Platform::Services::Parts(Platform::DesktopOptions)>;

    /// Boots to the login screen. `locale` is in the form "ja_JP". `started` runs at each boot, once the game's run
    /// exists and before the game starts in it.
    explicit Session(
        std::uint64_t seed, std::string locale = "en_US", MakeParts makeParts = Platform::makeDesktopParts,
        std::function<void()> started = [] {});
    ~Session() override;

    /// Ends the run as it stands and boots again on the same data. Call `runtime().quit()` first for an orderly end.
    void restart(TimeSpan timeAway = {});
    /// Throws when the game has logged an error.
    void requireNoErrors() const;

protected:
    void launch() override;

private:
    void boot(DateTime now);

    std::filesystem::path m_folder;
    std::string m_locale;
    std::uint64_t m_seed;
    MakeParts m_makeParts;
    std::function<void()> m_started;
    std::unique_ptr<Platform::Services> m_services;
    std::vector<std::string> m_errors;
};

} // namespace Glimmerstep::Autoplay
