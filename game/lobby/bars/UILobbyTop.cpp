/*
 * Keeps the top bar's photo, gold, stars and hearts up to date and opens the windows behind its
 * buttons. `checkHeartCharge` is the centre of the heart display: it runs on each refresh and on
 * the heartChargeRefresh signal, and decides whether the second label shows a countdown or the
 * count. The countdown is a routine that ends by itself at the limit. Several buttons act
 * differently in the lobby and in other scenes.
 */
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

int hearts() {
    return User::Instance().userUserData().Heart();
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
    // Facebook is preferred when the player is logged in there, and Google is asked in every other
    // case.
    const SocialUserPtr player = social.getUser(social.isLoggedIn(eSocialPlatform::FaceBook) ? eSocialPlatform::FaceBook
                                                                                             : eSocialPlatform::Google);
    // Without a user or a loaded photo the icon keeps its present picture, at first the avatar set
    // by the builder.
    if (player && player->profilePhotoSprite())
        m_userPhoto->setSprite(player->profilePhotoSprite());
}

void UILobbyTop::checkHeartCharge() {
    m_heart->setText(std::to_string(hearts()));
    // At or above the limit the routine is stopped before the count is written, so it can't put a
    // time over it. Below the limit it is started only if none is running, which makes repeated
    // calls harmless. Were the limit 5, then 5 or 7 hearts would show the number and 4 a
    // countdown.
    if (hearts() >= tables().getCommonIntValue(eCommon::HeartChargeLimit)) {
        m_coHeartChargeTime.stop();
        showHeartCount(hearts());
    } else if (!m_coHeartChargeTime.isRunning()) {
        m_coHeartChargeTime = startRoutine(coHeartChargeTime());
    }
}

Routine UILobbyTop::coHeartChargeTime() {
    const int limit = tables().getCommonIntValue(eCommon::HeartChargeLimit);
    const GameSchedulerManager& scheduler = GameSchedulerManager::Instance();
    // Hearts are read again in every frame, so the loop ends as soon as they reach the limit,
    // whoever added them. The limit itself is read once per run.
    while (hearts() < limit) {
        // Until the work exists, the label keeps what it says.
        if (const ScheduleWork* charge = scheduler.GetScheduleWork(eScheduler::Common, eCommon::HeartChargeInterval))
            m_heartTime->setText(TimeHelper::TimeSpan_MMSS(charge->RemainingTime()));
        co_await nextFrame();
    }
    // Replaces the last countdown text, which would otherwise stay on the label.
    showHeartCount(hearts());
}

void UILobbyTop::showHeartCount(int count) const {
    m_heartTime->setText(std::to_string(count));
}

Object& UILobbyTop::goldIcon() const {
    return m_gold->icon();
}

void UILobbyTop::onGold() {
    openGoods(eShopTab::Gold, &GameUIManager::openGoldWindow);
}

void UILobbyTop::onHeart() {
    openGoods(eShopTab::Heart, &GameUIManager::openHeartWindow);
}

// In the lobby the goods are a tab of the shop window. Elsewhere the caller's member function
// opens a window for that kind alone, so each caller must pass a tab and a function that belong
// together.
void UILobbyTop::openGoods(eShopTab lobbyTab, void (GameUIManager::*openWindow)()) {
    SoundHelper::click();
    if (isInLobby())
        GameUIManager::Instance().openLobbyShopWindow(lobbyTab);
    else
        (GameUIManager::Instance().*openWindow)();
}

void UILobbyTop::onOption() {
    SoundHelper::click();
    GameUIManager::Instance().openOptionWindow();
}

void UILobbyTop::onTutorial() {
    SoundHelper::click();
    // The tips open at the page that suits the scene: goods in the lobby, making items anywhere
    // else.
    if (isInLobby())
        GameUIManager::Instance().openTutorialWindow(eTipClicker::Goods);
    else
        GameUIManager::Instance().openTutorialWindow(eTipPuzzle::MakingItem);
}

} // namespace Glimmerstep
