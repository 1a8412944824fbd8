#pragma once

#include "framework/core/PlainSingleton.h"
#include "game/data/user/Balances.h"
#include "game/data/user/UserClubData.h"
#include "game/data/user/UserCouponData.h"
#include "game/data/user/UserDancerData.h"
#include "game/data/user/UserDecoData.h"
#include "game/data/user/UserGameSocialData.h"
#include "game/data/user/UserItemData.h"
#include "game/data/user/UserRouletteData.h"
#include "game/data/user/UserStageData.h"
#include "game/data/user/UserTutorialData.h"
#include "game/data/user/UserUserData.h"
#include "game/data/user/UserVolatileData.h"

namespace Glimmerstep {

class UserSerialize;

/// Everything that the game knows about the player, in one part for each kind of progress.
class User : public PlainSingleton<User> {
public:
    /// Rebuilds the saved parts from a store and applies the sound options. A cloud save leaves the roulette as it
    /// is, so that loading one gives no spins back.
    void Deserialize(UserSerialize& serialize, bool isCloudData);

    /// Moves the gold in a club's box to the wallet.
    void CollectGold(int clubId);
    void CollectAllGold();

    UserUserData& userUserData() { return m_userUserData; }
    UserStageData& userStageData() { return m_userStageData; }
    UserClubData& userClubData() { return m_userClubData; }
    UserDancerData& userDancerData() { return m_userDancerData; }
    UserDecoData& userDecoData() { return m_userDecoData; }
    UserItemData& userItemData() { return m_userItemData; }
    UserRouletteData& userRouletteData() { return m_userRouletteData; }
    UserCouponData& userCouponData() { return m_userCouponData; }
    UserTutorialData& userTutorialData() { return m_userTutorialData; }
    UserVolatileData& userVolatileData() { return m_userVolatileData; }
    UserGameSocialData& userGameSocialData() { return m_userGameSocialData; }
    Balances& balances() { return m_balances; }

private:
    void bank(const BigInt& gold);

    UserUserData m_userUserData;
    UserStageData m_userStageData;
    UserClubData m_userClubData;
    UserDancerData m_userDancerData;
    UserDecoData m_userDecoData;
    UserItemData m_userItemData;
    UserRouletteData m_userRouletteData;
    UserCouponData m_userCouponData;
    UserTutorialData m_userTutorialData;
    UserVolatileData m_userVolatileData;
    UserGameSocialData m_userGameSocialData;
    Balances m_balances;
};

} // namespace Glimmerstep
