#pragma once

#include "game/data/save/Records.h"
#include "game/foundation/Glimmerstep.h"
#include "platform/BigInt.h"

namespace Glimmerstep {

/// Which dancers the player owns, and their levels. Every change is saved at once; an id that is no dancer gives 0
/// or false. Nothing here takes a price: that is the shop's business.
class UserDancerData {
public:
    /// Also saves, so a new player's first record is this one.
    void SetData(const DancerData::Data& data);
    void SaveData() const;

    bool IsBuy(int idx) const;
    /// May ask the player for a store review.
    void Buy(int idx);
    int BuyCount() const;

    int GetLevel(int idx) const;
    bool IsMaxLevel(int idx) const;
    BigInt GetLevelUpPrice(int idx) const;
    void Upgrade(int idx);

    /// The gold of one collection, without the club's decorations.
    BigInt GetCollectGold(int idx) const;
    /// The same after one more level, where there is one.
    BigInt GetLevelUpCollectGold(int idx) const;

private:
    void CheckReview() const;

    DancerData::Data m_data;
};

} // namespace Glimmerstep
