/*
 * Shows the friend ranking of one stage and the login that unlocks it. Opening the panel, or
 * returning to the app, runs initRanking, which draws the data at hand and asks the server for
 * newer data. The answers come back to setRankDatas, which rebuilds the whole list from the user's
 * social data. Callbacks are wrapped in guarded because the panel may close before they arrive. A
 * player who isn't logged in keeps a single guest row.
 */
#include "game/ui/stage/UIStageWindowFriend.h"

#include "engine/motion/Tween.h"
#include "framework/core/SystemHelper.h"
#include "game/data/StringHelper.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/settings/GameSettings.h"
#include "game/services/net/GameServerManager.h"
#include "game/services/net/NetworkHelper.h"
#include "game/services/social/FriendsLogin.h"
#include "game/services/social/GameSocialManager.h"
#include "game/ui/UIMessages.h"

#include <fmt/format.h>

namespace Glimmerstep {

namespace {

int bestScoreOf(int stageId) {
    return User::Instance().userStageData().GetScore(stageId);
}

} // namespace

void UIStageWindowFriendScrollItem::initialize(const UIScrollItemCreateData& createData) {
    UIScrollItem::initialize(createData);
    const auto& data = createData.as<UIStageWindowFriendScrollItemCreateData>();
    if (data.photo)
        m_imgPhoto->setSprite(data.photo);
    m_textRank->setText(std::to_string(data.rank));
    m_textName->setText(data.name);
    // Friends without a score on this stage are listed too, and 0 reads as "?".
    m_textScore->setText(data.score > 0 ? std::to_string(data.score) : "?");
}

void UIStageWindowFriendScrollView::addRank(std::string name, SpritePtr photo, int score) {
    UIStageWindowFriendScrollItemCreateData data;
    data.name = std::move(name);
    data.photo = std::move(photo);
    data.score = score;
    // The rank is the row's position, so rows must be added best first, and to an emptied list if
    // ranks are to start at 1.
    data.rank = itemCount() + 1;
    addItem(data);
}

void UIStageWindowFriendScrollView::addFakeMeRankingScrollItem(int stageId) {
    Dispose();
    // When the player is online and logged in, the list is left empty for setRankDatas to fill.
    if (!SystemHelper::isInternetReachable() || !FriendsLogin::isLoggedIn())
        addRank(StringHelper::get(eString::Guest), nullptr, bestScoreOf(stageId));
}

void UIStageWindowFriend::initialize(int stageId, eStageResult stageResult) {
    m_stageId = stageId;
    m_stageResult = stageResult;
    object().setActive(true);
    m_btnFacebookLogin->setInteractable(true);
    m_textLoginRewardCount->setText(fmt::format("+{0}", tables().getCommonIntValue(eCommon::FaceBookLoginBonus)));
    m_objLoginReward->setActive(!User::Instance().userUserData().isGetFBLoginBonus());
    // Comes before initRanking, which replaces this row for a logged-in player and returns early
    // otherwise, so that the guest row stays.
    m_friendScrollView->addFakeMeRankingScrollItem(stageId);
    onTweenScale();
    initRanking();
}

void UIStageWindowFriend::onTweenScale() {
    constexpr float kDelay = 0.4f;
    // Scale 0 keeps the panel unseen during the delay. Each tween then drives one axis and reads
    // the other back from the panel, so they don't overwrite each other: the height is done after
    // 0.8 seconds, the width after 1.2, swinging past its final size on the way.
    Object& panel = object().setScale(0);
    tweenValue(panel, 0, 1, 0.4f, [&panel](float height) { panel.setScale({panel.scale().x, height}); }).delay(kDelay);
    tweenValue(panel, 0, 1, 0.8f,
               [&panel](float width) {
                   panel.setScale({width, panel.scale().y});
               })
        .delay(kDelay)
        .ease(Ease::OutElastic);
}

void UIStageWindowFriend::onAppPause(bool isPaused) {
    if (!isPaused)
        initRanking();
}

void UIStageWindowFriend::initRanking() {
    m_btnFacebookLogin->object().setActive(!FriendsLogin::isLoggedIn());
    if (!FriendsLogin::isLoggedIn())
        return;
    // If friends were requested before, the ranking can be asked for at once; otherwise the users
    // are loaded first and the request waits for them.
    if (GameServerManager::Instance().isRequestFriends()) {
        requestByStageResult();
    } else {
        m_textConnectInternet->object().setActive(!SystemHelper::isInternetReachable());
        GameSocialManager::Instance().faceBook()->loadUsers(
            guarded(*this, [this](auto...) { requestByStageResult(); }));
    }
    // Draws what is already known, without waiting for the answers.
    setRankDatas();
}

void UIStageWindowFriend::requestByStageResult() {
    if (m_stageResult != eStageResult::Clear)
        return NetworkHelper::requestStageRanking(m_stageId, guarded(*this, [this](bool) { setRankDatas(); }));
    if (m_isRequestedStageClear)
        return;
    // While online, the flag blocks a second report as soon as the first is on its way. The answer
    // then overwrites it, so a failed report can be repeated when the app resumes, and a
    // successful one can't.
    m_isRequestedStageClear = SystemHelper::isInternetReachable();
    NetworkHelper::requestStageClear(m_stageId, bestScoreOf(m_stageId), guarded(*this, [this](bool success) {
                                         m_isRequestedStageClear = success;
                                         setRankDatas();
                                     }));
}

void UIStageWindowFriend::setRankDatas() {
    m_friendScrollView->Dispose();
    const SocialUserPtr player = GameSocialManager::Instance().getUser(eSocialPlatform::FaceBook);
    if (!player)
        return;
    UserGameSocialData& friends = User::Instance().userGameSocialData();
    // Offline, no answer will bring the player's score, so the local best is entered before the
    // list is read.
    if (!SystemHelper::isInternetReachable())
        friends.setStageScore(player->id(), m_stageId, bestScoreOf(m_stageId));
    for (const UserGameSocialData::Data* person : friends.usersByStageScore(m_stageId)) {
        if (m_friendScrollView->itemCount() > GameSettings::instance().social.limitRankFriendCount)
            break;
        const int score = person->getStageScore(m_stageId);
        // A friend with 0 points gets a row, but the player appears only with a score above 0.
        if (score > 0 || person->socialId != player->id())
            m_friendScrollView->addRank(person->name, person->photo, score);
    }
    m_scrollRect->setNormalizedPosition(0);
}

void UIStageWindowFriend::onFaceBookLogin() {
    if (!SystemHelper::isInternetReachable())
        return postMsg<MsgOKMessageWindow>(StringHelper::get(eString::MsgNotConnectNetWork));
    // Blocks further presses until the answer. Both paths below turn the button on again:
    // onLoginResult after a login, or the callback of loadUsers if the player was logged in
    // already.
    m_btnFacebookLogin->setInteractable(false);
    if (!FriendsLogin::isLoggedIn())
        return FriendsLogin::login(guarded(*this, [this](bool success) { onLoginResult(success); }));
    GameSocialManager::Instance().faceBook()->loadUsers(guarded(*this, [this](auto...) {
        postMsg<MsgLobbyTopPhotoRefresh>();
        setRankDatas();
        m_btnFacebookLogin->setInteractable(true);
        m_btnFacebookLogin->object().setActive(false);
    }));
}

void UIStageWindowFriend::onLoginResult(bool success) {
    m_btnFacebookLogin->setInteractable(true);
    if (success)
        loginSuccessFaceBook();
    else
        postMsg<MsgOKMessageWindow>(StringHelper::get(eString::LoginFailed));
}

void UIStageWindowFriend::loginSuccessFaceBook() {
    m_btnFacebookLogin->object().setActive(false);
    FriendsLogin::grantBonusOnce({});
    // The ranking is requested only after the friends' answer, whether that succeeded or not. The
    // inner callback is guarded again, since the panel may also close between the two answers.
    NetworkHelper::requestFriends(guarded(*this, [this](bool) {
        NetworkHelper::requestStageRanking(m_stageId, guarded(*this, [this](bool) { setRankDatas(); }));
    }));
    postMsg<MsgLobbyTopPhotoRefresh>();
    setRankDatas();
}

} // namespace Glimmerstep
