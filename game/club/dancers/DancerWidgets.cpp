/*
 * Shows a dancer's progress, level and button texts from the user's data, and turns presses into
 * hiring, upgrading or a question about the stage. The ring and the upgrade button are brought up
 * to date every frame, while the accept and lock buttons set their text once, as Dancer replaces
 * them when its state changes. The buttons share the row that UIDancerShortCutButton::initialize
 * stores, so each override calls that first.
 */
#include "game/club/dancers/DancerWidgets.h"

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/core/Console.h"
#include "game/club/Club.h"
#include "game/club/ClubManager.h"
#include "game/club/dancers/Dancer.h"
#include "game/club/scheduler/GameSchedulerManager.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"
#include "game/foundation/BigIntHelper.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/UIMessages.h"

#include <fmt/format.h>

#include <utility>

namespace Glimmerstep {

namespace {

using BigIntHelper::BigIntToString;

UserDancerData& dancers() {
    return User::Instance().userDancerData();
}

// The result is dereferenced unchecked, so the dancer's club must be built. That holds for a
// press, since the button was made by the dancer itself.
Dancer& dancerOf(const DancerRow& row) {
    return *ClubManager::Instance().GetDancer(row.ClubIdx, row.id);
}

} // namespace

void UIDancerProgress::initiallize(const UIDancerProgressCreateData& createData) {
    Console::assertThat(m_imgProgress != nullptr, "null");
    // The id is set first because startProgress looks up the dancer's row by it.
    m_dancerIdx = createData.m_dancerIdx;
    startProgress(createData.m_scheduleWork);
    refresh();
}

// Work for a dancer of club 2 while club 1 is on show matches neither branch, and the badge stays
// as it was.
void UIDancerProgress::startProgress(const ScheduleWork* work) {
    const Club* shown = ClubManager::Instance().Current();
    if (!work)
        object().setActive(false);
    else if (shown && shown->Id() == tableRow<DancerRow>(m_dancerIdx)->ClubIdx)
        object().setActive(true);
}

// The level is not polled, so whoever changes it has to call this, as Dancer::upgrade and
// startDancing do.
void UIDancerProgress::refresh() {
    m_textlevel->setText(std::to_string(dancers().GetLevel(m_dancerIdx)));
}

void UIDancerProgress::onFrame() {
    const ScheduleWork* work = GameSchedulerManager::Instance().GetScheduleWork(eScheduler::Dancer, m_dancerIdx);
    // With 4 of 10 seconds remaining the ring is filled to 1 - 0.4 = 0.6. The float duration keeps
    // the fraction that a whole-number division would cut off, and the test for a positive
    // interval rules out dividing by zero.
    if (work && work->IntervalTime() > TimeSpan::zero())
        m_imgProgress->setFillAmount(1 - std::chrono::duration<float>(work->RemainingTime()) / work->IntervalTime());
}

void UIDancerProgress::Dispose() {
    object().destroy();
}

void UIDancerShortCutButton::initialize(const UIButtonCreateData& createData, Action callback) {
    UIButton::initialize(createData, std::move(callback));
    // The address taken is that of the table row, not of createData, which may be a temporary. The
    // argument must really be a UIDancerShortCutButtonCreateData.
    m_dancerRow = &createData.as<UIDancerShortCutButtonCreateData>().dancerRow;
    object().setName(fmt::format("Dancer{}Button", m_dancerRow->id));
}

void UIDancerShortCutButton::place(Vec2 feet) {
    constexpr Vec2 kBelowFeet{0, -0.36f};
    object().setPosition(feet + kBelowFeet);
}

void UIDancerShortCutAcceptButton::initialize(const UIButtonCreateData& createData, Action callback) {
    UIDancerShortCutButton::initialize(createData, std::move(callback));
    m_price->setText(std::to_string(m_dancerRow->AcceptPrice));
}

void UIDancerShortCutAcceptButton::acceptDancer() {
    const DancerRow& row = *m_dancerRow;
    User& user = User::Instance();
    // A press for a dancer already hired, or for a row without a positive stage id, ends here with
    // no message.
    if (dancers().IsBuy(row.id) || row.conditionStageId <= 0)
        return;
    if (!user.userStageData().IsClearStage(row.conditionStageId))
        return Dancer::askToClearStage(row);
    if (user.userUserData().Star() < row.AcceptPrice)
        return GameUIManager::Instance().openNotEnoughMessageWindow(UINotEnoughMessageWindowCreateData::eType::Star);

    // The hire precedes the callback because completeAccept chooses the next button by ownership;
    // the other way round it would pick the accept button again. The callback also disposes this
    // button, so nothing may use its members afterwards.
    Dancer::hire(row);
    dancerOf(row).createBuyEffect();
    // The click sound, then the dancer's callback, which takes the stars.
    UIButton::onClick();
}

void UIDancerShortCutStageLockButton::initialize(const UIButtonCreateData& createData, Action callback) {
    UIDancerShortCutButton::initialize(createData, std::move(callback));
    m_price->setText(StringHelper::get(eString::StageLock, m_dancerRow->conditionStageId));
}

void UIDancerShortCutStageLockButton::onClick() {
    if (!GameUIManager::Instance().isOpened(GameUIManager::makeResPath(eWindow::Message)))
        Dancer::askToClearStage(*m_dancerRow);
}

void UIDancerShortCutUpgradeButton::initialize(const UIButtonCreateData& createData, Action callback) {
    UIDancerShortCutButton::initialize(createData, std::move(callback));
    refresh();
}

void UIDancerShortCutUpgradeButton::refresh() {
    const int id = m_dancerRow->id;
    // The mark goes off first so that the early returns leave it off; just an affordable upgrade
    // puts it back. Since this runs each frame, new gold or a new level shows without a message.
    m_markUpgrade->setActive(false);
    if (!dancers().IsBuy(id))
        return;
    m_icon->setSprite(eSprite::IconGold);
    m_textGoldPerSec->setText(Dancer::incomeText(*m_dancerRow));
    if (dancers().IsMaxLevel(id)) {
        m_price->setText(StringHelper::get(eString::MaxLevel));
        buttonComponent()->setInteractable(false);
        return;
    }
    const BigInt price = dancers().GetLevelUpPrice(id);
    m_price->setText(BigIntToString(price));
    // Too little gold leaves the button pressable, so that the press can say what is short.
    if (User::Instance().userUserData().IsDecreaseGold(price)) {
        buttonComponent()->setInteractable(true);
        m_markUpgrade->setActive(true);
    }
}

void UIDancerShortCutUpgradeButton::upgradeDancer() {
    // A failed upgrade needs nothing more here, since Dancer::upgrade opens the shortage window
    // itself.
    if (Dancer::upgrade(*m_dancerRow))
        dancerOf(*m_dancerRow).createUpgradeEffect();
}

} // namespace Glimmerstep
