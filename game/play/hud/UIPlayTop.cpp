/*
 * Fills the top bar with the stage's number, moves, score and goal. UIPlayTop::initialize() passes
 * the play data to the missions and the score panel, and setTurn() and refreshTopScore() keep the
 * bar up to date.
 */
#include "game/play/hud/UIPlayTop.h"

#include "game/data/StringHelper.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/play/PlayScene.h"
#include "game/ui/GameUIManager.h"

namespace Glimmerstep {

void UIPlayTopScore::initialize(const PlayDataController& playData) {
    m_playDataController = &playData;
    // Stars are added in the order of the thresholds, because refresh() pairs the two lists by
    // index.
    for (const int threshold : playData.fieldScores())
        m_stars.emplace_back(UIPlayTopStar::build(*m_imgGauge->object().parent(), fractionOf(threshold)));
    refresh();
}

float UIPlayTopScore::fractionOf(int score) const {
    const int full = m_playDataController->getLastFieldScore();
    // The last threshold is the full gauge: with 6000 there, a score of 1500 gives 0.25 and 9000
    // stays at 1. A threshold of 0 gives an empty gauge instead of a division by zero.
    return full > 0 ? std::clamp(float(score) / float(full), 0.0f, 1.0f) : 0;
}

void UIPlayTopScore::refresh() {
    const int score = m_playDataController->playScore();
    for (std::size_t i = 0; i < m_stars.size(); ++i)
        if (score >= m_playDataController->fieldScores()[i])
            m_stars[i]->activeStar();
    m_textPlayScore->setText(std::to_string(score));
    m_imgGauge->setFillAmount(fractionOf(score));
}

void UIPlayItemDescription::setActiveItemDesc(bool active, eItem type) {
    object().setActive(active);
    const ItemRow* item = type == eItem::None ? nullptr : tableRow<ItemRow>(type); // A missing row is logged.
    if (!item)
        return m_desc->setText("");
    m_icon->setSprite(item->texName);
    m_desc->setText(StringHelper::get(item->descId));
}

void UIPlayTop::initialize(PlayScene& playScene) {
    // Must be set before setTurn() below, which asks the scene whether the stage is cleared.
    m_playScene = playScene;
    const PlayDataController& playData = playScene.playdataController();
    m_uiPlayTopMission->addItems(playData);
    m_uiPlayTopScore->initialize(playData);
    m_textTargetScore->setText(StringHelper::get(eString::TargetScore, playData.targetScore()));
    m_textTargetScore->object().setActive(playData.playMode() == ePlayMode::Score);
    m_textLevel->setText(std::to_string(playScene.stageTableId()));
    setTurn(playData.fieldTurn());
}

void UIPlayTop::setTurn(int turn) {
    constexpr int kFewMoves = 5;
    m_textTurn->setText(std::to_string(turn));
    // The warning begins at 5 moves, and a cleared stage never shows it, however few are left.
    showMovesAreLow(turn <= kFewMoves && !m_playScene->isClearStage());
}

void UIPlayTop::onSetting() {
    if (m_playScene && m_playScene->isIn(PlayScene::eCase::Run))
        GameUIManager::Instance().openOptionWindow();
}

} // namespace Glimmerstep
