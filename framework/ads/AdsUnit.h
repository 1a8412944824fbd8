#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Zumbrel.h"

#include <functional>
#include <string>
#include <string_view>

namespace Zumbrel {

/// Whether a show could start.
enum class eAdsShowResult { Show, Exhausted, InternetNotRechable, InvalidPackage };
/// How a shown advert ended.
enum class eAdsPlayResult { None, Done, Fail, Stop };

using AdsCallback = std::function<void(eAdsShowResult, eAdsPlayResult)>;

/// One placement of one advertising network, able to load and show one kind of advert. A network's unit calls the base
/// `request` before it loads and the base `show` before it shows, and ends a full-screen advert with `report`.
class AdsUnit : public Component {
public:
    enum class eCom { None, AdMob, AdColony, AdStoreAds, AppLovin };
    enum class eUnit { None, Banner, Interstitial, Reward };

    virtual eCom comType() const { return eCom::None; }
    virtual eUnit unitType() const { return eUnit::None; }
    int uuid() const { return m_uuid; }
    const std::string& appId() const { return m_appId; }
    const std::string& unitId() const { return m_unitId; }
    /// Stays set after a banner, and after a show without a callback.
    bool isShowing() const { return m_isShowing; }
    /// The network and the kind, as in "AdMob, Banner".
    std::string description() const;

    virtual void initialize(int uuid, std::string appId, std::string unitId);
    /// True when the unit has taken the show on. Unless it is a banner, the callback then hears once how it ended.
    virtual bool show(AdsCallback callback);
    virtual void hide() {}
    virtual bool isLoaded() const { return false; }
    virtual void request();
    virtual void Dispose() {}

protected:
    bool holdsCallback() const { return m_callback != nullptr; }
    /// Gives the callback of the running show its one result, and drops it.
    void report(eAdsPlayResult playResult);

private:
    void showCallback() { m_isShowing = false; }

    int m_uuid = 0;
    bool m_isShowing = false;
    std::string m_appId;
    std::string m_unitId;
    AdsCallback m_callback;
};

std::string_view nameOf(AdsUnit::eCom network);
std::string_view nameOf(AdsUnit::eUnit kind);

} // namespace Zumbrel
