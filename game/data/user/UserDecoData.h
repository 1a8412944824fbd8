#pragma once

#include "game/data/save/Records.h"

namespace Glimmerstep {

/// Which decorations the player owns. Every change is saved at once.
class UserDecoData {
public:
    void SetData(const DecoData::Data& data) { m_data = data; }
    void SaveData() const;

    bool IsBuy(int idx) const;
    void Buy(int idx);

    /// The gold that the club's owned decorations add to each collection of each of its dancers.
    int getBuffValue(int clubId) const;

private:
    DecoData::Data m_data;
};

} // namespace Glimmerstep
