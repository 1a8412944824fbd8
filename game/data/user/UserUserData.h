#pragma once

#include "engine/core/Time.h"
#include "game/data/save/Records.h"
#include "game/foundation/Glimmerstep.h"
#include "platform/BigInt.h"

namespace Glimmerstep {

/// The player's wallet, options and one-time flags. Every change is saved at once, and a change of the wallet tells
/// the screens that show it. Amounts of 0 or less are ignored.
class UserUserData {
public:
    void SetData(const UserData::Data& data);
    void SaveData() const;

    const BigInt& Gold() const { return m_gold; }
    void IncreaseGold(const BigInt& gold);
    /// Whether the wallet holds at least that much.
    bool IsDecreaseGold(const BigInt& gold) const { return m_gold >= gold; }
    /// Takes nothing when the wallet holds less.
    void DecreaseGold(const BigInt& gold);
    /// Gold taken for goods that are handed over later (a stage's boosts, as the stage starts). It is kept under a key
    /// of its own, written with the wallet, so that a game that ends first gives it back at its next start.
    void holdGold(const BigInt& gold);
    void returnHeldGold(const BigInt& gold);
    /// The goods are handed over.
    void spendHeldGold(const BigInt& gold);
    /// What a game that ended left held.
    void returnAllHeldGold();

    static int MaxHeart();
    int Heart() const { return m_data.m_heart; }
    void IncreaseHeart(int heart);
    void DecreaseHeart(int heart);

    int Star() const { return m_data.m_star; }
    void IncreaseStar(int star);
    void DecreaseStar(int star);

    /// The best score of any one stage.
    int highestScore() const { return m_data.m_highestScore; }
    void setHighestScore(int score) { change(m_data.m_highestScore, score); }
    /// When this player's data was first made.
    DateTime fileSaveTime() const;
    void setFileSaveTime(DateTime time);

    bool isOnBgm() const { return m_data.m_isOnBgm; }
    void setIsOnBgm(bool isOn) { change(m_data.m_isOnBgm, isOn); }
    bool isOnSE() const { return m_data.m_isOnSE; }
    void setIsOnSE(bool isOn) { change(m_data.m_isOnSE, isOn); }

    bool isNoAds() const { return m_data.m_isNoAds; }
    void setIsNoAds(bool isBought) { change(m_data.m_isNoAds, isBought); }
    bool isPurchaseStar() const { return m_data.m_isPurchaseStar; }
    void setIsPurchaseStar(bool isBought) { change(m_data.m_isPurchaseStar, isBought); }
    bool isShowIntroMovie() const { return m_data.m_isShowIntroMovie; }
    void setIsShowIntroMovie(bool wasShown) { change(m_data.m_isShowIntroMovie, wasShown); }
    bool isAskReview() const { return m_data.m_isAskReview; }
    void setIsAskReview(bool wasAsked) { change(m_data.m_isAskReview, wasAsked); }
    bool isGetFBLoginBonus() const { return m_data.m_isGetFBLoginBonus; }
    void setIsGetFBLoginBonus(bool wasTaken) { change(m_data.m_isGetFBLoginBonus, wasTaken); }
    bool isFirstInstall() const { return m_data.m_isFirstInstall; }
    void setIsFirstInstall(bool isFirst) { change(m_data.m_isFirstInstall, isFirst); }

    /// A boost never outlasts the run: it is saved and loaded as off.
    bool isGoldBoosting() const { return m_isGoldBoosting; }
    void setIsGoldBoosting(bool isBoosting) { change(m_isGoldBoosting, isBoosting); }

private:
    template <class T>
    void change(T& field, T value) {
        field = std::move(value);
        SaveData();
    }
    void changeGold(BigInt gold);
    static BigInt heldGold();
    static void setHeldGold(const BigInt& gold);
    /// Takes `gold`, or all there is, off what is held.
    static void releaseHeldGold(const BigInt& gold);
    void changeHeart(int heart);
    void changeStar(int star);

    UserData::Data m_data;
    BigInt m_gold;
    bool m_isGoldBoosting = false;
};

} // namespace Glimmerstep
