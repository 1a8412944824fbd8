#pragma once

#include <string>

namespace Platform {

/// What the game asks of the machine it runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The player's locale in ICU's form, such as "en_US", "ja" or "zh_TW".
    virtual std::string locale() const = 0;
    /// The two-letter code of the locale's language, such as "en". Chinese also names its script: "zh-Hans" or
    /// "zh-Hant".
    std::string language() const;

    /// Whether a network is connected. No particular host is asked.
    virtual bool isInternetReachable() const = 0;
    /// Hands a web, mail or file address to the program that the player uses for it. False when that is refused.
    virtual bool openUrl(const std::string& url) = 0;
    /// Keeps the screen from going to sleep.
    virtual void setKeepAwake(bool keepAwake) = 0;
};

} // namespace Platform
