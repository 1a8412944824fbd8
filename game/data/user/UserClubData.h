#pragma once

#include "game/data/save/Records.h"
#include "game/foundation/Glimmerstep.h"
#include "platform/BigInt.h"

#include <vector>

namespace Glimmerstep {

/// Which clubs the player owns, and each club's gold box. Every change is saved at once; an id that is no club gives
/// 0 or false. Nothing here takes a price: that is the shop's business.
class UserClubData {
public:
    void SetData(const ClubData::Data& data);
    void SaveData() const;

    bool IsBuy(int idx) const;
    void Buy(int idx);
    /// Whether the player owns every dancer of club `id`, which is what opens the club that follows it.
    bool isCanBuy(int id) const;

    // The gold that waits in the box.

    BigInt GetCurrentGold(int idx) const;
    BigInt getAllGold() const;
    /// What does not fit into the box is lost.
    void IncreaseGold(int idx, const BigInt& gold);
    bool IsDecreaseGold(int idx, const BigInt& gold) const;
    void DecreaseGold(int idx, const BigInt& gold);
    /// Empties the box and returns what was in it.
    BigInt GetCollectGold(int idx);
    BigInt GetCollectAllGold();
    /// From 0 to 1, in steps of a ten-thousandth. A box with no room counts as empty.
    float getGoldBoxFill(int idx) const;
    bool IsMaxGoldBox(int idx) const;
    /// The first owned club whose box is full, or 0.
    int GetFullGoldBoxClub() const;

    // The size of the box.

    int GetGoldBoxLevel(int idx) const;
    int GetGoldBoxMaxLevel(int idx) const;
    BigInt GetCurrentMaxGold(int idx) const;
    /// The capacity after one more extension, where there is one.
    BigInt GetExtendMaxGold(int idx);
    /// The price of the next extension.
    BigInt GetGoldBoxPrice(int idx) const;
    void ExtendGoldBox(int idx);

    static BigInt GetLevelToMaxGold(int clubIdx, int level);
    static BigInt GetLevelToPrice(int clubIdx, int level);

private:
    struct Data {
        int m_idx = 0;
        bool m_isBuy = false;
        BigInt m_curGold;
        BigInt m_maxGold;
        int m_goldBoxLevel = 0;
        int m_goldBoxMaxLevel = 0;
        BigInt m_goldboxPrice;

        void setGoldBoxLevel(int level);
        bool isFull() const { return m_curGold >= m_maxGold; }
    };

    std::vector<Data> m_clubs;
};

} // namespace Glimmerstep
