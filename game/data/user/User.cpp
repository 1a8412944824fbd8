/*
 * Restores the player's data from a store and moves club gold to the wallet. Deserialize hands
 * each saved part its own record, then brings the sound settings into line and announces the load.
 * Both collecting methods take an amount from the club data and pass it to bank.
 */
#include "game/data/user/User.h"

#include "game/data/save/UserSerialize.h"
#include "game/foundation/messages/RefreshMessages.h"
#include "game/foundation/sound/SoundManager.h"

namespace Glimmerstep {

void User::Deserialize(UserSerialize& serialize, bool isCloudData) {
    m_userStageData.SetData(serialize.GetData<StageData>());
    m_userClubData.SetData(serialize.GetData<ClubData>());
    m_userDecoData.SetData(serialize.GetData<DecoData>());
    m_userDancerData.SetData(serialize.GetData<DancerData>());
    m_userItemData.SetData(serialize.GetData<ItemData>());
    m_userUserData.SetData(serialize.GetData<UserData>());
    m_userCouponData.SetData(serialize.GetData<CouponData>());
    m_userTutorialData.SetData(serialize.GetData<TutorialData>());
    if (!isCloudData)
        m_userRouletteData.SetData(serialize.GetData<RouletteData>());

    // Reads options that were restored above, so it must stay after m_userUserData.SetData.
    SoundManager::Instance().setActiveBgm(m_userUserData.isOnBgm());
    SoundManager::Instance().setActiveSE(m_userUserData.isOnSE());
    // Comes last, so that listeners find the restored data in place.
    m_balances.loaded.emit(isCloudData);
}

void User::CollectGold(int clubId) {
    bank(m_userClubData.GetCollectGold(clubId));
}

void User::CollectAllGold() {
    bank(m_userClubData.GetCollectAllGold());
}

// The gold is added before the message is posted, so whoever handles it sees the new balance.
void User::bank(const BigInt& gold) {
    m_userUserData.IncreaseGold(gold);
    postMsg<MsgLobbyGoldBoxRefreshSlider>();
}

} // namespace Glimmerstep
