/*
 * Runs the toasts once they have been built: `initialize` stores the callback and fills in the
 * words, and every toast closes through `finish`. What triggers `finish` differs: an animation
 * event for the mission toast, a timed routine for the bonus toast, and the closing tween for the
 * dancer cards.
 */
#include "game/play/toasts/PlayToasts.h"

#include "engine/scene/World.h"
#include "framework/core/Callback.h"
#include "game/club/looks/DancerLook.h"
#include "game/data/StringHelper.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/foundation/TweenHelper.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/play/PlayDataController.h"

namespace Glimmerstep {

namespace {

// The stage must have a dancer tied to it, because the row found is dereferenced directly.
const DancerRow& dancerOfStage(int stageId) {
    return *table<DancerTable>().getRowByStageConditionId(stageId);
}

} // namespace

void PlayToast::finish() {
    // The callback goes first, as it is a member of the toast that `Dispose` destroys.
    callIfSet(m_closeCallback);
    Dispose();
}

Routine PlayToast::coFinishAfter(float duration) {
    co_await seconds(duration);
    finish();
}

void UIMissionToast::initialize(const PlayDataController& playData, Action closeCallback) {
    m_closeCallback = std::move(closeCallback);
    // Both headings occupy the same place, so exactly one is shown. The target score is filled in
    // either way but stays hidden outside score mode.
    const bool isForScore = playData.playMode() == ePlayMode::Score;
    m_playMission->addItems(playData);
    m_textSubjetBlock->object().setActive(!isForScore);
    m_textSubjectScore->object().setActive(isForScore);
    m_textTargetScore->object().setActive(isForScore);
    m_textTargetScore->setText(StringHelper::get(eString::TargetScore, playData.targetScore()));
}

void UIBonusModeToast::initialize(float duration, Action closeCallback) {
    m_closeCallback = std::move(closeCallback);
    SoundHelper::playEffect(eResource::SEBonusMode);
    startRoutine(coFinishAfter(duration));
}

Animator& DancerToast::open(int dancerId, float duration, Action closeCallback) {
    m_closeCallback = std::move(closeCallback);
    // The countdown is started from the opening tween's callback, so `duration` does not include
    // the opening. The closing tween then leads to `finish`.
    TweenHelper::openWindowScale(*m_window, [this, duration] { startRoutine(coShow(duration)); });
    const auto buildFigure = [dancerId](Object& root) { DancerLook::build(root, dancerId, DancerLook::Space::Canvas); };
    return *world().instantiate(buildFigure, "Dancer", m_dancerDummy).get<Animator>();
}

Routine DancerToast::coShow(float duration) {
    co_await seconds(duration);
    TweenHelper::closeWindowScale(*m_window, {}, [this] { finish(); });
}

void UIStageStartAcceptToast::initialize(int stageId, float duration, Action closeCallback) {
    open(dancerOfStage(stageId).id, duration, std::move(closeCallback));
}

void UIStageClearAcceptToast::initialize(int stageId, float duration, Action closeCallback) {
    const DancerRow& dancer = dancerOfStage(stageId);
    m_desc->setText(StringHelper::get(eString::CanAcceptDancer, StringHelper::get(dancer.DancerNameIdx)));
    // `open` returns the figure's animator, and only this card uses it, to set the dancer dancing.
    open(dancer.id, duration, std::move(closeCallback)).setTrigger(DancerLook::kDanceTrigger);
    SoundHelper::playEffect(eResource::SEAvailable);
}

} // namespace Glimmerstep
