#pragma once

#include <array>
#include <chrono>
#include <string>

namespace Platform {

struct Notification {
    enum class SmallIcon { Bell, Event };

    std::chrono::seconds delay{};
    std::string title;
    std::string text;
    SmallIcon smallIcon = SmallIcon::Bell;
    /// Red, green, blue and alpha, from 0 to 1.
    std::array<float, 4> smallIconColor{1, 1, 1, 1};
    bool isSilent = false;
};

/// Local notifications, shown with the app's icon once their delay has passed.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void schedule(const Notification& notification) = 0;
    virtual void cancelAll() = 0;
};

} // namespace Platform
