/*
 * Runs the window around a stage: initialize stores the stage and its result, then shows the clear
 * layout or the preparation, the latter in a variant for a lost stage and one for before play. The
 * stored id and result then steer the buttons. Play starts through loadPlayScene, which hands the
 * chosen boosts to the loading scene, while leaveFor closes the window and asks for another stage
 * window by message. Adverts answer later, perhaps after the window has gone, so their rewards
 * travel as messages too.
 */
#include "game/ui/stage/UIStageWindow.h"

#include "engine/motion/Tween.h"
#include "framework/core/Console.h"
#include "game/data/StringHelper.h"
#include "game/data/tables/AdsTables.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/data/user/User.h"
#include "game/field/stage/StageSerialize.h"
#include "game/foundation/ExtentionHelper.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/scenes/GameSceneManager.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/UIMessages.h"
#include "game/ui/stage/UIStageWindowFriend.h"
#include "game/ui/tutorial/TutorialManager.h"

#include <cmath>

namespace Glimmerstep {

namespace {

UserStageData& stages() {
    return User::Instance().userStageData();
}

} // namespace

void UIStageWindow::initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) {
    GameUIWindow::initialize(createData, std::move(closeCallback));
    const auto& data = createData.as<UIStageWindowCreateData>();
    m_stageTableId = data.stageTableId;
    m_stageResult = data.resultType;
    m_textLevel->setText(StringHelper::get(eString::StageLevelCount, m_stageTableId));
    // Comes before the layouts because initializeClear may hide this button again; in the other
    // order a full gold box would bring it back over the guide.
    initializeGoldBoxFullButton();
    if (m_stageResult == eStageResult::Clear)
        initializeClear(data.playScore);
    else
        initializePreparation();
    initializeStars(data.stars);
    m_uiMissionGauge->initialize(m_stageResult);
}

// Call it after initialize, which sets the stage and result passed on here and may have shown the
// two objects that are hidden first.
void UIStageWindow::initializeFriend() {
    m_btnGoldBoxFull->object().setActive(false);
    m_infoGuide->setActive(false);
    m_uiFriend->initialize(m_stageTableId, m_stageResult);
}

void UIStageWindow::initializeClear(int score) {
    constexpr int kLastGuidedStage = 4;
    m_objClear->setActive(true);
    m_objBackEffect->setActive(true);
    // Until stage 4 has been cleared, the guide takes the place of the gold box button.
    if (!stages().IsClearStage(kLastGuidedStage)) {
        m_infoGuide->setActive(true);
        m_btnGoldBoxFull->object().setActive(false);
    }
    // Visibility is set before the button is initialized, since a missing advert row hides it
    // there. Swapped, this line could show a button that has no advert behind it.
    m_btnAdsStar->object().setActive(!stages().IsShowAdsGetStar(m_stageTableId));
    initializeAcquireGoodsButton(*m_btnAdsStar, eCountType::Star, eAdsSystem::StageWindowStar);
    countUpScore(score);
}

void UIStageWindow::initializePreparation() {
    if (m_stageResult == eStageResult::Fail) {
        // Each run takes a heart, so a lost stage's window must be initialized only once. The
        // heart goes before the player can press retry: with one heart left, checkHeart then finds
        // none and opens the message about hearts.
        User::Instance().userUserData().DecreaseHeart(1);
        initializeAcquireGoodsButton(*m_btnAdsGold, eCountType::Gold, eAdsSystem::StageWindowGold);
        initializeAcquireGoodsButton(*m_btnAdsHeart, eCountType::Heart, eAdsSystem::StageWindowHeart);
    }
    (m_stageResult == eStageResult::Fail ? m_objFail : m_objBeforePlay)->setActive(true);
    m_objPreparation->setActive(true);
    m_objWallet->setActive(true);
    showTargetScore();
    m_stageWindowBoost->initialize(m_stageTableId);
}

// The score of the next star, or with all three the score to beat.
void UIStageWindow::showTargetScore() {
    const StageRow* stage = tableRow<StageRow>(m_stageTableId);
    const auto scores = stage ? StageSerialize::deserializeTargetScore(stage->scoreFileName) : std::nullopt;
    // Without a score for every star the label keeps its text. The check also keeps the index
    // below in range, as it is used only for fewer than MAX_STAR stars.
    if (!scores || std::ssize(scores->fieldScores) < UserStageData::MAX_STAR)
        return;
    const int stars = stages().GetStar(m_stageTableId);
    // Scores are indexed from 0, so a player with one star sees fieldScores[1], the score of the
    // second star.
    const int target = stars < UserStageData::MAX_STAR ? scores->fieldScores[stars] : stages().GetScore(m_stageTableId);
    m_textTargetScore->setText(StringHelper::get(eString::TargetScore, target));
}

void UIStageWindow::initializeStars(int stars) {
    constexpr float kBetweenStars = 0.32f;
    m_objStars->setActive(m_stageResult != eStageResult::Fail);
    m_effectStar->setActive(stars > 0);
    for (int number = 1; UIStageWindowStar * star : m_uiStars) {
        // With two stars the first two objects show and the third is hidden, so m_uiStars must be
        // in star order. After a win activeStar gets 0.32, 0.64 and 0.96, which sets the stars
        // apart in time.
        star->object().setActive(number <= stars);
        if (m_stageResult == eStageResult::Clear)
            star->activeStar(kBetweenStars * float(number));
        ++number;
    }
}

void UIStageWindow::initializeGoldBoxFullButton() {
    const int clubId = User::Instance().userClubData().GetFullGoldBoxClub();
    // No full box, or a club id without a table row, gives null, and the button is hidden without
    // being initialized.
    const ClubRow* club = clubId > 0 ? tableRow<ClubRow>(clubId) : nullptr;
    m_btnGoldBoxFull->object().setActive(club != nullptr);
    if (!club)
        return;
    UIStageWindowGoldBoxFullButtonCreateData data;
    data.desc = StringHelper::get(eString::ClubGoldBoxFull, StringHelper::get(club->ClubNameIdx));
    m_btnGoldBoxFull->initialize(data, [clubId] {
        User::Instance().userVolatileData().latestClubId = clubId;
        GameSceneManager::Instance().loadScene(eScene::Lobby, LobbySceneData{}, true);
    });
}

void UIStageWindow::initializeAcquireGoodsButton(UIAcquireGoodsButton& button, eCountType type, eAdsSystem placement) {
    const AdsSystemRow* row = tableRow<AdsSystemRow>(placement);
    if (!row) { // The lookup has logged the missing row.
        button.object().setActive(false);
        return;
    }
    const AdsSystemRow& advert = *row;
    // An advert that was watched pays even if the window has gone meanwhile.
    const auto reward = [type, &advert, stageId = m_stageTableId, button = Ref(button)](bool isDone) {
        if (!isDone)
            return;
        // The name is picked by the enum's value, so the array must follow the order of
        // eCountType. A value past the third would make at() throw before the reward is posted.
        Console::debug("[Show Ads] Get {0}", std::array{"Gold", "Star", "Heart"}.at(std::size_t(type)));
        // This uses the copied stage id and runs even when the button is gone; only the hiding
        // below needs the button.
        if (type == eCountType::Star)
            stages().showAdsGetStar(stageId);
        if (type == eCountType::Star && button)
            button->object().setActive(false);
        postMsg<MsgAcquireItemMessageWindow>(advert.rewardItemId, advert.itemCount);
    };
    button.initialize(UIAcquireGoodsButtonCreatedata(type, advert.itemCount),
                      [placement, reward] { GameAdsManager::Instance().showAds(placement, reward); });
}

// A tween, unlike a routine, counts on while another window hides this one.
void UIStageWindow::countUpScore(int score) {
    constexpr float kCountSeconds = 2;
    Console::debug("score : {0}", score);
    tweenValue(*this, 0, 1, kCountSeconds, [this, score](float progress) {
        // Rounding up starts at 0 and ends exactly on the score: for 5 points, halfway gives
        // ceil(2.5) = 3. The double keeps large scores exact, which a float product might not.
        m_textResultScore->setText(ExtentionHelper::IntComma(int(std::ceil(double(score) * progress))));
    }).ease(Ease::Linear);
}

void UIStageWindow::Dispose() {
    // May run after onClose has already disposed of the boosts, so their Dispose has to bear a
    // second call.
    m_stageWindowBoost->Dispose();
    GameUIWindow::Dispose();
}

void UIStageWindow::onClose() {
    static constexpr float kBeforeTheMap = 1.5f;
    // A second press while the window closes must not start the closing again.
    if (isClosing())
        return;
    m_stageWindowBoost->Dispose();
    TutorialManager::Instance().reset();
    // The overload with a callback does the closing. leaveFor calls it directly, so going to
    // another stage window skips this trip to the world map.
    onClose([] {
        if (GameSceneManager::Instance().isCurrentScene(eScene::Play))
            postMsg<MsgGoWorldMap>(Action(), kBeforeTheMap);
    });
}

void UIStageWindow::onClickStart() {
    SoundHelper::click();
    if (checkHeart())
        loadPlayScene();
}

void UIStageWindow::onNext() {
    SoundHelper::click();
    // On the last stage there is nothing to move on to, so the window stays open under the
    // message.
    if (m_stageTableId >= table<StageTable>().maxStage())
        postMsg<MsgOKMessageWindow>(StringHelper::get(eString::MsgStageMaxLevel));
    else
        leaveFor(m_stageTableId);
}

void UIStageWindow::onRetry() {
    SoundHelper::click();
    if (!checkHeart())
        return;
    // A lost stage's window already offers the boosts, so play can start from here. After a win
    // the window closes and the stage's own window is asked for: on stage 12, retry sends 11 as
    // the stage before, where onNext sends 12.
    if (m_stageResult == eStageResult::Fail)
        loadPlayScene();
    else
        leaveFor(m_stageTableId - 1);
}

void UIStageWindow::onOpenItemShop() {
    SoundHelper::click();
    GameUIManager::Instance().openItemShopWindow();
}

bool UIStageWindow::checkHeart() {
    const bool hasHeart = User::Instance().userUserData().Heart() > 0;
    if (!hasHeart)
        GameUIManager::Instance().openNotEnoughMessageWindow(UINotEnoughMessageWindowCreateData::eType::Heart);
    return hasHeart;
}

void UIStageWindow::loadPlayScene() {
    GameSceneManager& scenes = GameSceneManager::Instance();
    // A press during a scene change is ignored, so the stage isn't loaded twice.
    if (scenes.isChangingScene())
        return;
    // The load data may be absent, which counts as not coming from the editor. When it is there,
    // its flag is carried over to the next try.
    const auto* played = scenes.findLoadData<PlayLoadSceneData>();
    LoadStageLoadSceneData play{{.stageTableId = m_stageTableId, .isFromEditor = played && played->isFromEditor}};
    // The boosts must be in the data before loadScene receives it.
    m_stageWindowBoost->handOver(play);
    object().setInteractive(false);
    scenes.loadScene(eScene::LoadStage, play, true);
}

void UIStageWindow::leaveFor(int stageBefore) {
    onClose([stageBefore] { postMsg<MsgOpenNextStageWindow>(stageBefore); });
}

} // namespace Glimmerstep
