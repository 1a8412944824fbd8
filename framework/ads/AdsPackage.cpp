/*
 * Chooses which unit of a group shows next. The index outlives each call, so successive shows go
 * round the units.
 */
#include "framework/ads/AdsPackage.h"

#include "framework/core/Console.h"

namespace Zumbrel {

// Expects at least one unit. Either branch moves the index on once per attempt: with three units
// and index 2 it tries 2, 0 and 1, and after three failures stands at 2 again.
bool AdsPackage::show(const UnitLookup& lookup, const AdsCallback& callback) {
    Console::assertThat(!m_units.empty());
    Console::assertThat(m_curShowIndex < m_units.size(), "curShowIndex {0}", m_curShowIndex);

    for (std::size_t attempt = 0; attempt < m_units.size(); ++attempt) {
        AdsUnit* unit = lookup(m_units[m_curShowIndex]);
        if (!unit)
            nextShowIndex();
        else if (showUnit(*unit, callback))
            return true;
    }
    return false;
}

bool AdsPackage::showUnit(AdsUnit& unit, const AdsCallback& callback) {
    Console::trace("Ads show ready {0}", unit.description());
    // Moves on before the outcome is known, because the loop in `show` relies on a failed unit
    // also using its turn.
    nextShowIndex();
    if (unit.isLoaded())
        return unit.show(callback);

    Console::trace("Ads is not loaded {0}", unit.description());
    unit.request();
    return false;
}

void AdsPackage::nextShowIndex() {
    if (++m_curShowIndex >= m_units.size())
        m_curShowIndex = 0;
}

} // namespace Zumbrel
