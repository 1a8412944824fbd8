/*
 * Handles the two ways off the title screen, the start button and the friends sign-in, which both
 * end in onNextScene. LoginScene drives the rest: it calls initialize, shows the start button and
 * hides the gauge as its steps finish. The buttons are locked during a sign-in or a scene change,
 * and released if the sign-in fails or the start is not ready.
 */
#include "game/scenes/start/UILoginScene.h"

#include "framework/core/SystemHelper.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"
#include "game/scenes/GameSceneManager.h"
#include "game/scenes/start/LoginScene.h"
#include "game/scenes/start/UILoginLoadGauge.h"
#include "game/services/net/NetworkHelper.h"
#include "game/services/social/FriendsLogin.h"
#include "game/ui/UIMessages.h"

#include <fmt/format.h>

namespace Glimmerstep {

void UILoginScene::initialize(const UISceneCreateData&) {
    m_btnFacebookLogin->object().setActive(true);
    m_objLoginReward->setActive(!User::Instance().userUserData().isGetFBLoginBonus());
    m_textLoginRewardCount->setText(fmt::format("+{0}", tables().getCommonIntValue(eCommon::FaceBookLoginBonus)));
}

void UILoginScene::activeButtons() {
    m_btnStart->object().setActive(true);
}

void UILoginScene::inactiveLoadGauge() {
    m_loadGauge->object().setActive(false);
}

void UILoginScene::onNextScene() {
    setButtonsInteractable(false);
    GameSceneManager& scenes = GameSceneManager::Instance();
    // Null when another scene has become current; there is then nothing to leave, and the buttons
    // stay locked.
    const LoginScene* login = scenes.getCurrentScene<LoginScene>();
    if (!login)
        return;
    // The sign-in is on offer before the last start-up step, so a quick player gets here too
    // early. The buttons come back, and doneVersionChecked calls this method again if it finds the
    // player logged in.
    if (!login->isVersionChecked())
        return setButtonsInteractable(true);
    // True means that the intro has been seen: UIIntroMovie::onSkip sets it on the way out.
    if (User::Instance().userUserData().isShowIntroMovie())
        scenes.loadScene(eScene::Lobby, LobbySceneData{}, true);
    else
        scenes.loadScene(eScene::Intro, {}, true);
}

void UILoginScene::onLoginFacebook() {
    if (!SystemHelper::isInternetReachable())
        return postMsg<MsgOKMessageWindow>(StringHelper::get(eString::MsgNotConnectNetWork));
    setButtonsInteractable(false);
    if (FriendsLogin::isLoggedIn())
        loginResultFaceBook(true);
    else
        loginFaceBook();
}

void UILoginScene::setButtonsInteractable(bool isInteractable) {
    m_btnStart->setInteractable(isInteractable);
    m_btnFacebookLogin->setInteractable(isInteractable);
}

void UILoginScene::loginFaceBook() {
    FriendsLogin::login(guarded(*this, [this](bool success) { loginResultFaceBook(success); }));
}

void UILoginScene::loginResultFaceBook(bool result) {
    if (!result) {
        setButtonsInteractable(true);
        return postMsg<MsgOKMessageWindow>(StringHelper::get(eString::LoginFailed));
    }
    NetworkHelper::requestFriends({});
    m_objLoginReward->setActive(false);
    // Moving on is left to the callback, so that the scene change does not overtake the bonus.
    FriendsLogin::grantBonusOnce(guarded(*this, [this] { onNextScene(); }));
}

} // namespace Glimmerstep
