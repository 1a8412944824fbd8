/*
 * Runs single tutorial steps, each described by a table row. A click step waits, checks that its
 * button can be reached, lifts it above the shade and passes the press on to it. A toast step
 * opens, stays a while and closes. Both record themselves as cleared and lead to the next row
 * through moveOn, while a click step that loses its target is disposed of without either.
 */
#include "game/ui/tutorial/Tutorial.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "game/data/StringHelper.h"
#include "game/data/tables/StageTables.h"
#include "game/data/user/User.h"
#include "game/foundation/TweenHelper.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace Glimmerstep {

namespace {

std::string textOf(int stringId) {
    return stringId > 0 ? StringHelper::get(stringId) : "";
}

SortingLayer layerOf(const TutorialRow& row) {
    // A layer name that is not known falls back to the Tutorial layer.
    return sortingLayerNamed(row.objPanelsortingLayerName).value_or(SortingLayer::Tutorial);
}

/// Whether another window, an advert or the like takes the presses meant for `target`.
bool isCovered(const Object& target) {
    // Tests the centre of the target. A hit on one of its children counts as the target, and no
    // hit at all counts as covered.
    const Object* hit = hitTest((Camera::worldToScreen() * target.worldTransform())(target.rect().centre()));
    return !hit || (hit != &target && !hit->isDescendantOf(target));
}

} // namespace

void Tutorial::initialize(const TutorialRow& row, Object*) {
    // Only the address is kept, so the row must outlive the step.
    m_tutorialRow = &row;
    m_desc->setText(textOf(row.descId));
}

void Tutorial::Dispose() {
    stopAllRoutines();
    object().destroy();
}

void Tutorial::clearTutorial() const {
    User::Instance().userTutorialData().SetTutorialClear(m_tutorialRow->id);
}

void Tutorial::moveOn() {
    Dispose();
    TutorialManager::Instance().runTutorial(m_tutorialRow->nextId);
}

void TutorialClick::initialize(const TutorialRow& row, Object* target) {
    Tutorial::initialize(row, target);
    m_button = target ? target->get<Button>() : nullptr;
    object().setSorting(layerOf(row));
    m_objectPanel->setSorting(layerOf(row), row.objPanelSortOrder).setActive(false);
    // Fully transparent but active if the row asks for it, so it can catch touches during the
    // start delay.
    m_imgNoTouch->object().setOpacity(0).setActive(row.activeNoTouch);
    startRoutine(coStart());
}

Routine TutorialClick::coStart() {
    constexpr float kFadeSeconds = 0.15f;
    constexpr int kAboveTheShade = 1;
    const TutorialRow& row = tutorialRow();
    co_await seconds(row.startDelay);
    // The screen may have built its button anew meanwhile.
    if (Object* tagged = m_button ? nullptr : world().findByTag(row.tagName))
        m_button = tagged->get<Button>();

    // The blocker would be hit in place of the button, so it is off for the test and restored
    // right after.
    m_imgNoTouch->object().setActive(false);
    const bool isInReach = isTargetPressable() && !isCovered(m_button->object());
    m_imgNoTouch->object().setActive(row.activeNoTouch);
    if (!isInReach) {
        Dispose();
        co_return;
    }
    if (row.activeNoTouchColor)
        tweenOpacity(m_imgNoTouch->object(), 1, kFadeSeconds);
    // Remembered so that dropTarget can put the button back into its own layer.
    m_buttonSorting = m_button->object().sorting();
    m_button->object().setSorting(layerOf(row), kAboveTheShade);
    m_objectPanel->setActive(true);
    m_isPointing = true;
}

bool TutorialClick::isTargetPressable() const {
    return m_button && m_button->isActiveAndEnabled() && m_button->isInteractable();
}

void TutorialClick::onLateFrame() {
    if (!m_isPointing)
        return;
    if (isTargetPressable())
        pointAt(m_button->object());
    else
        Dispose();
}

void TutorialClick::onClick() {
    // Clears m_isPointing first, so onLateFrame cannot dispose of the step, and with it coEnd, if
    // the press disables the button.
    dropTarget();
    m_objectPanel->setActive(false);
    cancelTweens(m_imgNoTouch->object());
    m_imgNoTouch->object().setOpacity(0);
    clearTutorial();
    startRoutine(coEnd());
    // Emitted last, when the step is already recorded and its ending started, because the handlers
    // may change the screen.
    m_button->clicked.emit();
}

Routine TutorialClick::coEnd() {
    co_await seconds(tutorialRow().endDelay);
    moveOn();
}

void TutorialClick::dropTarget() {
    // The exchange lets the sorting be restored once, even though both onClick and Dispose come
    // through here.
    if (std::exchange(m_isPointing, false) && m_button)
        m_button->object().setSorting(m_buttonSorting);
}

void TutorialClick::Dispose() {
    dropTarget();
    Tutorial::Dispose();
}

void TutorialToast::initialize(const TutorialRow& row, Object* target) {
    Tutorial::initialize(row, target);
    m_subject->setText(textOf(row.subjectId));
    // A toast needs no press, so it counts as cleared as soon as it is shown.
    clearTutorial();
    // The time on screen starts when the opening animation has ended.
    TweenHelper::openWindowScale(*m_objectPanel, [this] { startRoutine(coClose()); });
}

Routine TutorialToast::coClose() {
    co_await seconds(m_duration);
    TweenHelper::closeWindowScale(*m_objectPanel, {}, [this] { moveOn(); });
}

} // namespace Glimmerstep
