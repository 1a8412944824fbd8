/*
 * Holds what units of all networks share: names for the log, ids and the callback of the running
 * show. `show` stores the callback and `report` hands it the result.
 */
#include "framework/ads/AdsUnit.h"

#include "framework/core/Console.h"

#include <array>
#include <utility>

namespace Zumbrel {

std::string_view nameOf(AdsUnit::eCom network) {
    // Follows the order of `eCom`, whose value is the index; `at` throws for a value past the end.
    constexpr std::array kNames{"None", "AdMob", "AdColony", "AdStoreAds", "AppLovin"};
    return kNames.at(static_cast<std::size_t>(network));
}

std::string_view nameOf(AdsUnit::eUnit kind) {
    constexpr std::array kNames{"None", "Banner", "Interstitial", "Reward"};
    return kNames.at(static_cast<std::size_t>(kind));
}

std::string AdsUnit::description() const {
    return fmt::format("{}, {}", nameOf(comType()), nameOf(unitType()));
}

void AdsUnit::initialize(int uuid, std::string appId, std::string unitId) {
    m_uuid = uuid;
    m_appId = std::move(appId);
    m_unitId = std::move(unitId);
}

bool AdsUnit::show(AdsCallback callback) {
    Console::trace("Ads show {0}", description());
    m_callback = std::move(callback);
    m_isShowing = true;
    // The base shows nothing itself, so an overriding unit must return its own result.
    return false;
}

void AdsUnit::request() {
    Console::trace("Ads Request {0}", description());
}

void AdsUnit::report(eAdsPlayResult playResult) {
    // Emptied before the call, so that the callback can start another show and store a new one,
    // and a repeated report finds nothing to call.
    const AdsCallback callback = std::exchange(m_callback, nullptr);
    if (!callback)
        return;
    callback(eAdsShowResult::Show, playResult);
    if (!holdsCallback()) // Otherwise the callback has begun the next show.
        showCallback();
}

} // namespace Zumbrel
