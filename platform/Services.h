#pragma once

#include <memory>

namespace Platform {

class Device;
class Http;
class Preferences;
struct Folders;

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
    };

    explicit Services(Parts parts);
    ~Services();

    /// Delivers the answers that have arrived since the last call. Called once a frame, on the main thread.
    void update();

    const Folders& folders() const { return *m_parts.folders; }
    Preferences& preferences() const { return *m_parts.preferences; }
    Device& device() const { return *m_parts.device; }
    Http& http() const { return *m_parts.http; }

private:
    Parts m_parts;
};

} // namespace Platform
