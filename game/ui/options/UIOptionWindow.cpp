/*
 * Runs the options window: sound switches, cloud save and load, links, coupons and the quit
 * button. Several actions depend on whether a stage is being played, which is asked anew each
 * time. Sound settings live in the player's data, and the icons are redrawn from there after a
 * change. Cloud transfers report through a callback that may outlast the window.
 */
#include "game/ui/options/UIOptionWindow.h"

#include "framework/core/Console.h"
#include "framework/device/ApplicationHelper.h"
#include "game/data/StringHelper.h"
#include "game/data/user/User.h"
#include "game/foundation/GameConstants.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/settings/GameSettings.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/scenes/GameSceneManager.h"
#include "game/scenes/Scene.h"
#include "game/services/GameAnalytics.h"
#include "game/services/social/GameSocialManager.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/UIMessages.h"

#include <fmt/format.h>

namespace Glimmerstep {

namespace {

UserUserData& player() {
    return User::Instance().userUserData();
}

bool isInStage() {
    return GameSceneManager::Instance().isCurrentScene(eScene::Play);
}

GameSocialGoogle& cloud() {
    return *Ref(GameSocialManager::Instance().google());
}

// Picks the message for the end of a transfer, or none. A successful load stays silent, as does an
// upload that reports no cloud data.
std::optional<eString> messageFor(eGameSocialResult result, bool isUpload) {
    switch (result) {
    case eGameSocialResult::Fail: return isUpload ? eString::MsgSaveFailed : eString::MsgLoadFailed;
    case eGameSocialResult::Success: return isUpload ? std::optional(eString::MsgSaveSuccess) : std::nullopt;
    case eGameSocialResult::InternetReachable: return eString::MsgNotConnectNetWork;
    case eGameSocialResult::NotLogin: return eString::MsgNotLoginGPGS;
    case eGameSocialResult::NoCloudData: return isUpload ? std::nullopt : std::optional(eString::MsgNoSaveData);
    }
    // Reached only by a value outside the cases above.
    return std::nullopt;
}

} // namespace

void UIOptionWindow::initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) {
    GameUIWindow::initialize(createData, std::move(closeCallback));
    // Only a stage has to stand still behind the options; onClose() lets time go on.
    if (isInStage())
        holdTime();
    m_verision->setText(fmt::format("{0} {1}", "ver", GameConstants::APP_VERSION()));
    // In a stage the button leads to the world map, elsewhere out of the game, and icon and label
    // say which.
    m_imgQuit->setSprite(isInStage() ? "icon_map" : "icon_exit");
    m_textQuitGame->setText(StringHelper::get(isInStage() ? eString::GoToWorldMap : eString::QuitGame));
    initializeSoundOption();
    setSavedTime();
}

void UIOptionWindow::onClose() {
    releaseTime();
    GameUIWindow::onClose();
}

// Draws both icons from the stored settings, so call it after those have changed.
void UIOptionWindow::initializeSoundOption() {
    m_imgBgm->setSprite(player().isOnBgm() ? eSprite::IconBgmOn : eSprite::IconBgmOff);
    m_imgSE->setSprite(player().isOnSE() ? eSprite::IconSEOn : eSprite::IconSEOff);
}

void UIOptionWindow::setSavedTime() {
    SoundHelper::click();
    // Without a login there is no save to ask about, so the label says that instead.
    if (!GameSocialManager::Instance().isLoggedIn(eSocialPlatform::Google))
        return m_textLatestSaveTime->setText(StringHelper::get(eString::MsgNotLoginGPGS));
    // The time comes through a callback, and 0 ticks stand for no save.
    cloud().getSavedDataTime(guarded(*this, [this](GameSocialGoogle::Ticks ticks) {
        m_textLatestSaveTime->setText(ticks != 0 ? GameSocialGoogle::formatSavedTime(ticks)
                                                 : StringHelper::get(eString::MsgNoSaveData));
    }));
}

void UIOptionWindow::onBgm() {
    SoundHelper::click();
    // The sound manager goes first because both calls negate the stored setting. With music on,
    // both get false; in the reverse order the manager would read the new value and get true.
    SoundManager::Instance().setActiveBgm(!player().isOnBgm());
    player().setIsOnBgm(!player().isOnBgm());
    initializeSoundOption();
}

void UIOptionWindow::onSound() {
    SoundHelper::click();
    // Same order as in onBgm(), for the same reason.
    SoundManager::Instance().setActiveSE(!player().isOnSE());
    player().setIsOnSE(!player().isOnSE());
    initializeSoundOption();
}

// Makes the callback for the end of a transfer. The log entry and the message do not need the
// window, so they come even if it has been closed; only the saved time is refreshed through the
// Ref, after a test.
GameSocialCallback UIOptionWindow::reporting(Transfer transfer) {
    return [window = Ref(*this), isUpload = transfer == Transfer::Upload](eGameSocialResult result) {
        // Only a success is logged, under a separate event for each direction.
        if (result == eGameSocialResult::Success)
            GameAnalytics::logEvent(isUpload ? eAnalytics::EventSaveData : eAnalytics::EventLoadData);
        if (const std::optional<eString> message = messageFor(result, isUpload))
            postMsg<MsgOKMessageWindow>(StringHelper::get(*message));
        if (window)
            window->setSavedTime();
    };
}

void UIOptionWindow::onSaveCloud() {
    SoundHelper::click();
    // Does nothing while a login is under way or a stage is being played.
    if (GameSocialManager::Instance().isLogining() || isInStage())
        return;
    Console::trace("OnSaveCloud");
    // Saving waits for a Yes. The report is made now and captured by value, so the answer does not
    // need this window to be still there.
    postMsg<MsgYesNoMessageWindow>(StringHelper::get(eString::MsgAskSave),
                                   [report = reporting(Transfer::Upload)] { cloud().saveToCloud(report); });
}

void UIOptionWindow::onLoadCloud() {
    SoundHelper::click();
    if (GameSocialManager::Instance().isLogining())
        return;
    Console::trace("OnLoadCloud");
    // In a stage the player is told that loading is not possible; elsewhere it starts at once,
    // with no question from here.
    if (isInStage())
        postMsg<MsgOKMessageWindow>(StringHelper::get(eString::MsgNotLoad));
    else
        cloud().loadFromCloud(reporting(Transfer::Download));
}

void UIOptionWindow::onFaceBookLikeIt() {
    SoundHelper::click();
    ApplicationHelper::openUrl(GameConstants::FACEBOOK_LIKE_URL());
}

void UIOptionWindow::onPrivacy() {
    SoundHelper::click();
    ApplicationHelper::openUrl(GameSettings::instance().app.privacyUrl);
}

void UIOptionWindow::onCoupon() {
    SoundHelper::click();
    GameUIManager::Instance().openCouponWindow();
}

// Outside a stage it asks whether to quit the game. In a stage, a heart at stake brings up a
// window first; with none at stake the player goes straight to the world map.
void UIOptionWindow::onQuit() {
    SoundHelper::click();
    if (!isInStage())
        postMsg<MsgAskQuit>();
    else if (GameSceneManager::Instance().currentScene()->isHeartAtStake())
        GameUIManager::Instance().openPlayOutWindow();
    else
        postMsg<MsgGoWorldMap>();
}

} // namespace Glimmerstep
