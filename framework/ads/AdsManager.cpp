/*
 * Registers advert units and packages under ids from one shared source, and leads a show request
 * from a package id to one of its units. Packages hold only unit ids and find the units through a
 * lookup passed in here. A request that starts no show is answered here; a started one is answered
 * by its unit.
 */
#include "framework/ads/AdsManager.h"

#include "framework/core/Console.h"
#include "framework/core/SystemHelper.h"

#include <algorithm>
#include <stdexcept>

namespace Zumbrel {

namespace {

// `emplace` leaves an existing entry untouched, so a duplicate throws without replacing what was
// registered first.
template <class Map>
void addUnique(Map& map, int uuid, typename Map::mapped_type value) {
    if (!map.emplace(uuid, std::move(value)).second)
        throw std::invalid_argument(fmt::format("Duplicated advert id {}", uuid));
}

} // namespace

void AdsRegistry::initialize(bool isNoAds) {
    m_isNoAds = isNoAds;
    m_uuid.initialize();
}

void AdsRegistry::Dispose() {
    for (const auto& [uuid, unit] : m_units) {
        // Units are only referenced here, so a reference may be empty. Packages are owned, and
        // clearing their map destroys them.
        if (unit)
            unit->Dispose();
    }
    m_units.clear();
    for (const auto& [uuid, package] : m_packages)
        package->Dispose();
    m_packages.clear();
}

int AdsRegistry::registerPackage(std::unique_ptr<AdsPackage> package) {
    const int uuid = m_uuid.make();
    package->initialize(uuid);
    // The package must be initialized before this line, because the move leaves the local pointer
    // empty.
    addUnique(m_packages, uuid, std::move(package));
    return uuid;
}

int AdsRegistry::registerUnit(AdsUnit& unit, int packageUuid, const std::string& appId, const std::string& unitId) {
    const int uuid = m_uuid.make();
    unit.initialize(uuid, appId, unitId);
    // Stored before its id joins the package, so a duplicate throws with the package unchanged. An
    // unknown package id is no error: the unit can still be requested by its own id.
    addUnique(m_units, uuid, &unit);
    if (AdsPackage* package = getPackage(packageUuid))
        package->addUnit(uuid);
    Console::trace("addUnit packageUuid {0}, appId {1}, unitId {2}, name {3}", packageUuid, appId, unitId,
                   unit.object().name());
    return uuid;
}

AdsUnit* AdsRegistry::getUnit(int uuid) const {
    const auto found = m_units.find(uuid);
    return found == m_units.end() ? nullptr : found->second.get();
}

AdsPackage* AdsRegistry::getPackage(int uuid) const {
    const auto found = m_packages.find(uuid);
    return found == m_packages.end() ? nullptr : found->second.get();
}

// Calls back only when no show began, so a request is not answered both here and by the unit. An
// empty callback is tested for because calling an empty `std::function` throws.
void AdsRegistry::show(int packageUuid, const AdsCallback& callback) {
    const eAdsShowResult result = startShow(packageUuid, callback);
    if (result != eAdsShowResult::Show && callback)
        callback(result, eAdsPlayResult::None);
}

// Reachability comes first, so an unknown package id reports `InternetNotRechable` while offline.
// `Exhausted` means that no unit showed, though units found unloaded have by then been asked to
// load.
eAdsShowResult AdsRegistry::startShow(int packageUuid, const AdsCallback& callback) {
    if (!SystemHelper::isInternetReachable())
        return eAdsShowResult::InternetNotRechable;
    AdsPackage* package = getPackage(packageUuid);
    if (!package)
        return eAdsShowResult::InvalidPackage;
    const bool isShown = package->show([this](int uuid) { return getUnit(uuid); }, callback);
    return isShown ? eAdsShowResult::Show : eAdsShowResult::Exhausted;
}

bool AdsRegistry::isShowing() const {
    return std::ranges::any_of(m_units, [](const auto& entry) { return entry.second && entry.second->isShowing(); });
}

// An unknown id is ignored.
void AdsRegistry::request(int unitUuid) {
    if (AdsUnit* unit = getUnit(unitUuid))
        unit->request();
}

} // namespace Zumbrel
