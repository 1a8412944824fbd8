#pragma once

#include "engine/scene/Object.h"
#include "framework/ads/AdsPackage.h"
#include "framework/core/SceneSingleton.h"
#include "framework/core/UUID.h"

#include <map>
#include <memory>

namespace Zumbrel {

/// Advert units and packages by id, whatever their network. An id names a unit or a package, never both.
class AdsRegistry : public Component {
public:
    /// Once a run: it begins the ids at 1 again, and registering under an id that is taken throws.
    virtual void initialize(bool isNoAds);
    virtual void Dispose();

    template <std::derived_from<AdsPackage> P = AdsPackage>
    int addPackage() {
        return registerPackage(std::make_unique<P>());
    }
    /// Puts a new unit on a child object and returns its id. With an unknown package id it belongs to no package.
    template <std::derived_from<AdsUnit> U>
    int addUnit(int packageUuid, const std::string& appId, const std::string& unitId) {
        return registerUnit(object().addChild(shortTypeName(typeid(U))).add<U>(), packageUuid, appId, unitId);
    }
    AdsUnit* getUnit(int uuid) const;
    AdsPackage* getPackage(int uuid) const;

    /// The callback, if any, hears at once why nothing could be shown, or else how the advert ended.
    void show(int packageUuid, const AdsCallback& callback);
    bool isShowing() const;
    void request(int unitUuid);

protected:
    bool m_isNoAds = false;

private:
    int registerUnit(AdsUnit& unit, int packageUuid, const std::string& appId, const std::string& unitId);
    int registerPackage(std::unique_ptr<AdsPackage> package);
    eAdsShowResult startShow(int packageUuid, const AdsCallback& callback);

    std::map<int, Ref<AdsUnit>> m_units;
    std::map<int, std::unique_ptr<AdsPackage>> m_packages;
    UUID m_uuid;
};

/// The base of a game's advert manager `T`.
template <class T>
using AdsManager = SceneSingleton<T, AdsRegistry>;

} // namespace Zumbrel
