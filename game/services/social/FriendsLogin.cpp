/*
 * Wraps the friends platform's sign-in and a heart bonus that a flag on the player limits to one
 * grant. login and grantBonusOnce do not call each other, so the caller has to ask for the bonus
 * after a successful sign-in.
 */
#include "game/services/social/FriendsLogin.h"

#include "framework/core/Callback.h"
#include "framework/core/Console.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/user/User.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/services/social/GameSocialManager.h"
#include "game/ui/UIMessages.h"

namespace Glimmerstep::FriendsLogin {

bool isLoggedIn() {
    return GameSocialManager::Instance().isLoggedIn(eSocialPlatform::FaceBook);
}

void login(std::function<void(bool)> callback) {
    GameSocialManager& social = GameSocialManager::Instance();
    // A platform that is not there would never answer.
    if (!social.existPlatform(eSocialPlatform::FaceBook))
        return callback(false);
    social.login(eSocialPlatform::FaceBook,
                 [callback = std::move(callback)](bool success, const std::string& /*error*/) {
                     Console::trace(success ? "[FaceBook] LoginSuccess" : "[FaceBook] LoginFailed");
                     callback(success);
                 });
}

void grantBonusOnce(const Action& then) {
    UserUserData& player = User::Instance().userUserData();
    if (player.isGetFBLoginBonus())
        return callIfSet(then);
    // Set before the window is posted, so a second call made while it is open finds the flag and
    // only runs `then`. The window is handed `then`, which is why it is not called here.
    player.setIsGetFBLoginBonus(true);
    postMsg<MsgAcquireItemMessageWindow>(tables().getRewardItemIdByType(eRewardItemType::Heart),
                                         tables().getCommonIntValue(eCommon::FaceBookLoginBonus), then);
}

} // namespace Glimmerstep::FriendsLogin
