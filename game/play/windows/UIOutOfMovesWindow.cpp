/*
 * Offers extra turns for an advert once a stage has run out, and settles the stage as lost when
 * the window closes without them. `initialize` picks the wording by fail type and takes the size
 * of the reward from the advert's table row. A finished advert leads from `onAds` to
 * `setAdsResult`, which hands out the turns, sets the field going again and closes the window.
 * `leave` tells that path from giving up by `m_isShowAds`, so the flag has to be set before
 * `onClose`.
 */
#include "game/play/windows/UIOutOfMovesWindow.h"

#include "game/data/StringHelper.h"
#include "game/data/tables/AdsTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"
#include "game/field/GameFieldManager.h"
#include "game/field/blocks/BlockTurnLimitData.h"
#include "game/play/PlayScene.h"
#include "game/services/ads/GameAdsManager.h"

namespace Glimmerstep {

namespace {

struct Wording {
    eString title;
    eString offer;
};

/// By fail type.
constexpr std::array<Wording, 3> kWordings{{{eString::TitleNoMoves, eString::AdsIncreaseMoves},
                                            {eString::TitleExplosionBomb, eString::AdsIncreaseBomb},
                                            {eString::TitleNoMovesAndBomb, eString::AdsIncreaseMovesAndBomb}}};

} // namespace

void UIOutOfMovesWindow::initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) {
    GameUIWindow::initialize(createData, std::move(closeCallback));
    m_failType = createData.as<UIOutOfMovesWindowCreateData>().failType;
    m_playScene = PlayScene::current();
    const PlayDataController& playData = m_playScene->playdataController();
    if (playData.playMode() == ePlayMode::Score)
        m_desc->setText(StringHelper::get(eString::MsgRemainScore, playData.targetScore()));
    m_uiPlayMission->addItems(playData);
    // The fail type is the index here, and `at` throws for a value beyond the last row.
    const Wording& wording = kWordings.at(std::size_t(m_failType));
    m_title->setText(StringHelper::get(wording.title));
    // The offer goes when its advert has no row, which the lookup logs.
    const AdsSystemRow* advert = tableRow<AdsSystemRow>(eAdsSystem::PlayMoves);
    m_btnAdsMoves->object().setActive(advert != nullptr);
    m_extraTurns = advert ? advert->itemCount : 0;
    m_textBtnAdsMoves->setText(StringHelper::get(wording.offer, m_extraTurns, m_extraTurns));
}

void UIOutOfMovesWindow::onAds() {
    User::Instance().userVolatileData().isNoBackBtn = true;
    GameAdsManager::Instance().showAds(eAdsSystem::PlayMoves, [self = Ref(*this)](bool isDone) {
        // The window may be gone or closing by the time the advert ends, and then nothing is
        // handed out.
        if (isDone && self && !self->isClosing())
            self->setAdsResult();
        // Reset on every outcome, even without a window, or the flag would outlast the advert.
        User::Instance().userVolatileData().isNoBackBtn = false;
    });
}

void UIOutOfMovesWindow::setAdsResult() {
    m_isShowAds = true;
    GameFieldManager& field = m_playScene->fieldMgr();
    if (m_failType != FailType::Bomb)
        m_playScene->increaseFieldTurn(m_extraTurns);
    // Raises spent count-downs only: with 5 extra turns one at 0 goes to 5, while one at 2 stays
    // at 2.
    for (BlockTurnLimitData* countDown : field.getBlocks<BlockTurnLimitData>())
        if (countDown->turnLimit() <= 0)
            countDown->setTurnLimit(countDown->turnLimit() + m_extraTurns);
    field.setStateMachineCase(FieldStateMachine::eCase::CheckShuffle);
    onClose();
}

void UIOutOfMovesWindow::leave(Action lastCallback) {
    if (!m_isShowAds)
        m_playScene->resultGame(false);
    GameUIWindow::leave(std::move(lastCallback));
}

} // namespace Glimmerstep
