#pragma once

#include "platform/Services.h"
#include "platform/services/Adverts.h"
#include "platform/services/Analytics.h"
#include "platform/services/GameServices.h"
#include "platform/services/Notifications.h"
#include "platform/services/Permission.h"
#include "platform/services/Share.h"

#include <map>
#include <optional>
#include <string>

namespace Testing {

/// One operation of a service, which a test can make fail or stall.
class Gate {
public:
    void fail() { m_mode = Mode::Fail; }
    void stall() { m_mode = Mode::Stall; }
    /// The calls that have stalled and those from now on are lost, as with a service that never answers.
    void drop() {
        m_mode = Mode::Drop;
        m_stalled.clear();
    }
    /// Works again, and carries out the calls that have stalled; those that were dropped stay lost.
    void resume();
    /// How often the operation was asked for.
    int callCount() const { return m_callCount; }
    bool isFailing() const { return m_mode == Mode::Fail; }

    void pass(std::function<void()> work, const std::function<void()>& failure);

private:
    enum class Mode { Work, Fail, Stall, Drop };

    Mode m_mode = Mode::Work;
    int m_callCount = 0;
    std::vector<std::function<void()>> m_stalled;
};

/// Stands between the game and the desktop's outside services: what a test or the automatic player can change of their
/// answers, and what they have been asked to do.
struct OutsideServices {
    struct Event {
        std::string name;
        std::vector<Platform::AnalyticsParameter> parameters;

        bool operator==(const Event&) const = default;
    };

    Gate advertLoad, advertShow;
    std::string advertAppId;
    /// The unit id of every advert that was asked to load.
    std::vector<std::string> advertRequests;

    /// A purchase that stalls in `delivery` is paid for but has not reached the game.
    Gate storeStart, purchase, delivery;

    Gate signIn, friendList, slotOpen, slotRead, slotCommit;
    /// Called as the game asks to write a slot; what it returns hears whether the write succeeded.
    std::function<std::function<void(bool success)>()> watchCommit = [] { return [](bool) {}; };
    std::string playerImageUrl;
    std::vector<Platform::Player> friends;

    /// A repair that works makes the dependencies available.
    Gate analyticsRepair;
    Platform::DependencyStatus analyticsDependencies = Platform::DependencyStatus::Available;
    std::vector<Event> events;
    std::map<std::string, std::string> userProperties;
    std::optional<std::string> analyticsUserId;

    std::vector<Platform::Notification> notifications;

    /// Failing denies the permission.
    Gate permission;
    std::string permissionReply = Platform::Permission::kGranted;
    Platform::PermissionRequest permissionRequest;

    Gate share;
    std::vector<Platform::SharedImage> sharedImages;

    /// Failing ends each collection's listing with an exception.
    Gate gallery;
    std::vector<std::filesystem::path> externalPictures, internalPictures;

    /// Puts itself in front of the services among `parts`.
    void intercept(Platform::Services::Parts& parts);
};

} // namespace Testing
