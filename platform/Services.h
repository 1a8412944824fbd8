#pragma once

#include <memory>

namespace Platform {

class Adverts;
class Analytics;
class Billing;
class Device;
class Gallery;
class GameServices;
class Http;
class Notifications;
class Permission;
class Preferences;
class Share;
struct Folders;
struct ServiceScreenSlot;

/// Everything outside the program that the game talks to: one implementation of each service, chosen by whoever
/// starts the game.
class Services {
public:
    /// The implementations, all of them required. They are destroyed from the last to the first.
    struct Parts {
        Parts();
        Parts(Parts&&) noexcept;
        ~Parts();

        std::unique_ptr<Folders> folders;
        std::unique_ptr<Preferences> preferences;
        std::unique_ptr<Device> device;
        std::unique_ptr<Http> http;
        std::unique_ptr<ServiceScreenSlot> screenSlot;
        std::unique_ptr<Adverts> adverts;
        std::unique_ptr<Billing> billing;
        std::unique_ptr<GameServices> gameServices;
        std::unique_ptr<Analytics> analytics;
        std::unique_ptr<Notifications> notifications;
        std::unique_ptr<Permission> permission;
        std::unique_ptr<Share> share;
        std::unique_ptr<Gallery> gallery;
    };

    explicit Services(Parts parts);
    ~Services();

    /// Delivers the answers that have arrived since the last call. Called once a frame, on the main thread.
    void update();

    const Folders& folders() const { return *m_parts.folders; }
    Preferences& preferences() const { return *m_parts.preferences; }
    Device& device() const { return *m_parts.device; }
    Http& http() const { return *m_parts.http; }
    ServiceScreenSlot& screenSlot() const { return *m_parts.screenSlot; }
    Adverts& adverts() const { return *m_parts.adverts; }
    Billing& billing() const { return *m_parts.billing; }
    GameServices& gameServices() const { return *m_parts.gameServices; }
    Analytics& analytics() const { return *m_parts.analytics; }
    Notifications& notifications() const { return *m_parts.notifications; }
    Permission& permission() const { return *m_parts.permission; }
    Share& share() const { return *m_parts.share; }
    Gallery& gallery() const { return *m_parts.gallery; }

private:
    Parts m_parts;
};

} // namespace Platform
