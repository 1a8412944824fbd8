/*
 * Runs the stars, the dancer gauge and the gold box button once their objects are built. A star
 * waits out its delay and plays its animation, whose event calls back for sparks and sound. The
 * gauge works out its fill from the tables and the user's progress, then adds a late burst after a
 * win.
 */
#include "game/ui/stage/UIStageWindowParts.h"

#include "game/data/StringHelper.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"
#include "game/foundation/sound/SoundHelper.h"

namespace Glimmerstep {

// The picture is hidden first, so it cannot be seen during the delay, and is shown again just
// before the animation starts.
Routine UIStageWindowStar::coActiveStar(float delay) {
    m_imgStar->setActive(false);
    co_await seconds(delay);
    m_imgStar->setActive(true);
    m_animator->play(kActiveStar);
}

void UIStageWindowStar::onActiveStarEvent() {
    m_particle->setActive(true);
    SoundHelper::playEffect(m_isFinal ? eResource::SEGetFinalStar : eResource::SEGetStar);
}

void UIStageWindowMissionGauge::initialize(eStageResult result) {
    const int lastDancerStage = tables().getLatestClearDancerStageCondition();
    const int nextDancerStage = tables().getNotClearDancerStageCondition();
    const DancerRow* nextDancer = table<DancerTable>().getRowByStageConditionId(nextDancerStage);
    m_imgDancer->object().setActive(nextDancer != nullptr);
    if (nextDancer)
        m_imgDancer->setSprite(nextDancer->ShopTexName);
    int span = nextDancerStage - lastDancerStage;
    // The latest stage itself is not counted. With the last dancer at stage 10, the next at 20 and
    // the latest stage 15, progress is 4 of 10 and the bar fills to 0.4.
    int progress = User::Instance().userStageData().GetLatestStageId() - lastDancerStage - 1;
    // A negative value on either side turns both into zero, which gives an empty bar.
    if (progress < 0 || span < 0)
        progress = span = 0;
    m_imgGauge->setFillAmount(span > 0 ? float(progress) / float(span) : 0);
    m_text->setText(StringHelper::get(eString::StageWindowMission, progress, span));
    if (result == eStageResult::Clear)
        startRoutine(coDelayEffect());
}

Routine UIStageWindowMissionGauge::coDelayEffect() {
    constexpr float kDelay = 0.5f;
    co_await seconds(kDelay);
    // The anchor follows the end of the filled part: a fill of 0.4 puts the burst 40 percent along
    // the bar.
    m_effectGauge->setAnchor({m_imgGauge->fillAmount(), 0.5f}).setActive(true);
}

void UIStageWindowGoldBoxFullButton::initialize(const UIButtonCreateData& createData, Action callback) {
    UIButton::initialize(createData, std::move(callback));
    m_textDesc->setText(createData.as<UIStageWindowGoldBoxFullButtonCreateData>().desc);
}

} // namespace Glimmerstep
