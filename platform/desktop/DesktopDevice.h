#pragma once

#include "platform/Device.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace Platform {

/// A Linux desktop: the locale comes from the environment, and addresses go to xdg-open.
class DesktopDevice final : public Device {
public:
    /// An empty locale means the user's own.
    explicit DesktopDevice(const std::string& locale, bool opensAddresses = true);

    std::string locale() const override { return m_locale; }
    /// Always: the desktop's adverts, store and game services are local and need no network.
    bool isInternetReachable() const override { return true; }
    bool openUrl(const std::string& url) override;
    void setKeepAwake(bool keepAwake) override;

private:
    std::string m_locale;
    bool m_opensAddresses;
    std::vector<pid_t> m_openers; ///< Started programs that have not been waited for yet.
};

} // namespace Platform
