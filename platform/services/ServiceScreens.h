#pragma once

#include "platform/services/Billing.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Platform {

/// The screens that a phone's services bring along. Where they bring none, as on the desktop, the services decide what
/// is shown and the game draws it through this interface. Each callback runs at most once.
class ServiceScreens {
public:
    struct Leaderboard {
        std::string playerName;
        /// Highest first.
        std::vector<std::int64_t> scores;
    };
    /// Percent reached, by achievement id.
    using Achievements = std::map<std::string, double>;
    using Callback = std::function<void()>;

    virtual ~ServiceScreens() = default;

    virtual void setBannerVisible(bool isVisible) = 0;
    virtual void showInterstitial(Callback closed) = 0;
    /// Counts `seconds` down and then calls `watched`, unless the player closes the card first.
    virtual void showRewarded(float seconds, Callback watched, Callback closed) = 0;
    virtual void showPurchase(const Product& product, std::function<void(bool isConfirmed)> answered) = 0;
    virtual void showLeaderboard(const Leaderboard& leaderboard, Callback closed) = 0;
    virtual void showAchievements(const Achievements& achievements, Callback closed) = 0;
};

/// Where the game plugs its screens in. While it is empty, whatever needs a screen fails.
struct ServiceScreenSlot {
    ServiceScreens* screens = nullptr;
};

} // namespace Platform
