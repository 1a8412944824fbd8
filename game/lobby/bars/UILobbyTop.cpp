#include "game/lobby/bars/UILobbyTop.h"

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "game/club/scheduler/GameSchedulerManager.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/GeneralTables.h"
#include "game/data/user/User.h"
#include "game/foundation/TimeHelper.h"
#include "game/foundation/messages/GameSignals.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/scenes/GameSceneManager.h"
#include "game/services/social/GameSocialManager.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/UIStageWindowGoods.h"

namespace Glimmerstep {

namespace {

bool isInLobby() {
    return GameSceneManager::Instance().isCurrentScene(eScene::Lobby);
}

} // namespace

void UILobbyTop::onCreate() {
    gameSignals().lobbyTopPhotoRefresh.connect(*this, [this] { refreshPhoto(); });
    gameSignals().heartChargeRefresh.connect(*this, [this] { checkHeartCharge(); });
}

void UILobbyTop::refresh() {
    checkHeartCharge();
    m_gold->refresh();
    m_star->refresh();
    refreshPhoto();
}

void UILobbyTop::refreshPhoto() const {
    const GameSocialManager& social = GameSocialManager::Instance();
    const SocialUserPtr player = social.getUser(social.isLoggedIn(eSocialPlatform::FaceBook) ? eSocialPlatform::FaceBook
                                                                                             : eSocialPlatform::Google);
    if (player && player->profilePhotoSprite())
        m_userPhoto->setSprite(player->profilePhotoSprite());
}

void UILobbyTop::checkHeartCharge() const {
    const int hearts = User::Instance().userUserData().Heart();
    m_heart->setText(std::to_string(hearts));
    if (hearts >= tables().getCommonIntValue(eCommon::HeartChargeLimit))
        m_heartTime->setText(std::to_string(hearts));
    else if (const ScheduleWork* charge =
                 GameSchedulerManager::Instance().GetScheduleWork(eScheduler::Common, eCommon::HeartChargeInterval))
        m_heartTime->setText(TimeHelper::TimeSpan_MMSS(charge->RemainingTime()));
}

Object& UILobbyTop::goldIcon() const {
    return m_gold->icon();
}

void UILobbyTop::onGold() {
    SoundHelper::click();
    if (isInLobby())
        GameUIManager::Instance().openLobbyShopWindow(eShopTab::Gold);
    else
        GameUIManager::Instance().openGoldWindow();
}

void UILobbyTop::onHeart() {
    SoundHelper::click();
    if (isInLobby())
        GameUIManager::Instance().openLobbyShopWindow(eShopTab::Heart);
    else
        GameUIManager::Instance().openHeartWindow();
}

void UILobbyTop::onOption() {
    SoundHelper::click();
    GameUIManager::Instance().openOptionWindow();
}

void UILobbyTop::onTutorial() {
    SoundHelper::click();
    if (isInLobby())
        GameUIManager::Instance().openTutorialWindow(eTipClicker::Goods);
    else
        GameUIManager::Instance().openTutorialWindow(eTipPuzzle::MakingItem);
}

} // namespace Glimmerstep
