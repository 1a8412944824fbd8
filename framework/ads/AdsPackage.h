#pragma once

#include "framework/ads/AdsUnit.h"

#include <vector>

namespace Zumbrel {

/// A group of advert units that take turns.
class AdsPackage {
public:
    using UnitLookup = std::function<AdsUnit*(int uuid)>;

    virtual ~AdsPackage() = default;

    int uuid() const { return m_uuid; }
    virtual void initialize(int uuid) { m_uuid = uuid; }
    void addUnit(int unitUuid) { m_units.push_back(unitUuid); }

    /// Tries each unit once, beginning after the last one tried, until one shows.
    bool show(const UnitLookup& lookup, const AdsCallback& callback);
    /// Uses up one turn. A unit that is not loaded is asked to load for a later one.
    bool showUnit(AdsUnit& unit, const AdsCallback& callback);
    void nextShowIndex();
    virtual void Dispose() {}

private:
    int m_uuid = 0;
    std::vector<int> m_units;
    std::size_t m_curShowIndex = 0;
};

} // namespace Zumbrel
