#pragma once

#include "platform/services/Adverts.h"

namespace Platform {

struct ServiceScreenSlot;

/// The game's own adverts in place of a network's: they load at once and need no connection.
class HouseAdverts final : public Adverts {
public:
    /// How long a rewarded card must stay open to earn its reward.
    static constexpr float kRewardSeconds = 3.0f;

    explicit HouseAdverts(const ServiceScreenSlot& slot) : m_slot(slot) {}

    void initialize(const std::string&) override {}
    std::unique_ptr<Advert> createBanner(const std::string& unitId, BannerLayout layout, AdEvents events) override;
    std::unique_ptr<Advert> createInterstitial(const std::string& unitId, AdEvents events) override;
    std::unique_ptr<Advert> createRewarded(const std::string& unitId, AdEvents events) override;

private:
    const ServiceScreenSlot& m_slot;
};

} // namespace Platform
