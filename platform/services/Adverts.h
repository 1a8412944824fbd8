#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

enum class BannerPosition { Top, Bottom };

/// Size in device-independent pixels, and place on the screen.
struct BannerLayout {
    static constexpr int kFullWidth = -1;

    int width = kFullWidth;
    int height = 0;
    BannerPosition position = BannerPosition::Bottom;
};

struct AdRequest {
    static constexpr const char* kSimulatorDevice = "SIMULATOR";

    /// Devices that get sample adverts, which earn nothing.
    std::vector<std::string> testDevices;
};

/// What an advert reports, on the main thread and possibly from inside the call that caused it.
/// A handler may destroy the advert.
struct AdEvents {
    std::function<void()> loaded = [] {};
    std::function<void(const std::string& message)> failedToLoad = [](const std::string&) {};
    std::function<void()> opened = [] {};
    std::function<void(const std::string& message)> failedToShow = [](const std::string&) {};
    std::function<void(double amount, const std::string& type)> rewardEarned = [](double, const std::string&) {};
    std::function<void()> closed = [] {};
    std::function<void()> leftApplication = [] {};
};

/// One advert. A full-screen advert can be shown once per load. Destroying it ends its events.
class Advert {
public:
    virtual ~Advert() = default;

    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    /// Ends in `opened` or `failedToShow`, and an opened full-screen advert in `closed`; a network may still send
    /// neither.
    virtual void show() = 0;
    /// A full-screen advert that the player still sees. On a phone none is while the app is in front.
    virtual bool isOnScreen() const { return false; }
    /// Only a banner can be hidden; the player closes the others.
    virtual void hide() {}
};

/// The advertising network.
class Adverts {
public:
    virtual ~Adverts() = default;

    virtual void initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<Advert> createBanner(const std::string& unitId, BannerLayout layout, AdEvents events) = 0;
    virtual std::unique_ptr<Advert> createInterstitial(const std::string& unitId, AdEvents events) = 0;
    virtual std::unique_ptr<Advert> createRewarded(const std::string& unitId, AdEvents events) = 0;
};

} // namespace Platform
