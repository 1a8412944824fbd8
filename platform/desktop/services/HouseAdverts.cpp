/*
 * Serves banners and full-screen cards from the game's own screens, which are looked up in the
 * slot at each use. An advert is loaded first and shown afterwards; a card uses up its load, a
 * banner keeps it. The advert owns the event handlers, and callbacks given to a screen hold them
 * weakly, so a screen that outlives its advert raises nothing.
 */
#include "platform/desktop/services/HouseAdverts.h"

#include "platform/services/ServiceScreens.h"

#include <utility>

namespace Platform {

namespace {

class HouseAdvert : public Advert {
public:
    HouseAdvert(const ServiceScreenSlot& slot, AdEvents events)
        : m_slot(slot), m_events(std::make_shared<AdEvents>(std::move(events))) {}

    void load(const AdRequest&) override {
        // Set before the event, so that a handler may call show() at once.
        m_isLoaded = true;
        events()->loaded();
    }

    bool isLoaded() const override { return m_isLoaded; }

protected:
    ServiceScreens* screens() const { return m_slot.screens; }
    /// Shared, so that a handler may destroy the advert and a screen may outlive it.
    std::shared_ptr<const AdEvents> events() const { return m_events; }
    // Reads and clears the flag together, so one load pays for one showing.
    bool takeLoaded() { return std::exchange(m_isLoaded, false); }

private:
    const ServiceScreenSlot& m_slot;
    std::shared_ptr<const AdEvents> m_events;
    bool m_isLoaded = false;
};

class Banner final : public HouseAdvert {
public:
    using HouseAdvert::HouseAdvert;
    // A banner that is destroyed while visible is taken off the screen.
    ~Banner() override { setVisible(false); }

    void show() override { setVisible(isLoaded()); }
    void hide() override { setVisible(false); }

private:
    void setVisible(bool isVisible) {
        // Only a change reaches the screens; a second show() or hide() in a row does nothing.
        if (std::exchange(m_isVisible, isVisible) != isVisible && screens())
            screens()->setBannerVisible(isVisible);
    }

    bool m_isVisible = false;
};

class Card final : public HouseAdvert {
public:
    Card(const ServiceScreenSlot& slot, AdEvents events, bool isRewarded)
        : HouseAdvert(slot, std::move(events)), m_isRewarded(isRewarded) {}

    void show() override {
        // The load is spent even when the next check fails for want of a screen, so another try
        // needs another load().
        if (!takeLoaded())
            return events()->failedToShow("The advert is not loaded");
        if (!screens())
            return events()->failedToShow("There is no screen to show the advert on");

        // This strong reference keeps the handlers alive for opened() below, even if the advert is
        // destroyed during the call to the screens.
        const auto handlers = events();
        *m_isOnScreen = true;
        // Captures the shared flag and not the card itself, which may be gone by then. The flag
        // drops before the event, so a closed() handler already sees isOnScreen() as false.
        auto closed = [isOnScreen = m_isOnScreen, relayed = relay([](const AdEvents& to) { to.closed(); })] {
            *isOnScreen = false;
            relayed();
        };
        auto watched = relay([](const AdEvents& to) { to.rewardEarned(1, "reward"); });
        if (m_isRewarded)
            screens()->showRewarded(HouseAdverts::kRewardSeconds, std::move(watched), std::move(closed));
        else
            screens()->showInterstitial(std::move(closed));
        handlers->opened();
    }

    bool isOnScreen() const override { return *m_isOnScreen; }

private:
    /// A callback that raises an event for as long as the advert exists.
    ServiceScreens::Callback relay(void (*raise)(const AdEvents&)) const {
        // The lock holds the handlers while one runs, so it may destroy the advert. As raise is a
        // plain function pointer, lambdas passed to relay cannot capture anything.
        return [weak = std::weak_ptr(events()), raise] {
            if (const auto handlers = weak.lock())
                raise(*handlers);
        };
    }

    bool m_isRewarded;
    /// Shared with the card, which may outlive the advert.
    std::shared_ptr<bool> m_isOnScreen = std::make_shared<bool>(false);
};

} // namespace

std::unique_ptr<Advert> HouseAdverts::createBanner(const std::string&, BannerLayout, AdEvents events) {
    return std::make_unique<Banner>(m_slot, std::move(events));
}

std::unique_ptr<Advert> HouseAdverts::createInterstitial(const std::string&, AdEvents events) {
    return std::make_unique<Card>(m_slot, std::move(events), false);
}

std::unique_ptr<Advert> HouseAdverts::createRewarded(const std::string&, AdEvents events) {
    return std::make_unique<Card>(m_slot, std::move(events), true);
}

} // namespace Platform
