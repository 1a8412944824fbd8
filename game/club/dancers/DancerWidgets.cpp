#include "game/club/dancers/DancerWidgets.h"

#include "engine/core/Runtime.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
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

Dancer& dancerOf(const DancerRow& row) {
    return *ClubManager::Instance().GetDancer(row.ClubIdx, row.id);
}

} // namespace

void UIDancerProgress::initiallize(const UIDancerProgressCreateData& createData) {
    m_dancerIdx = createData.m_dancerIdx;
    startProgress(createData.m_scheduleWork);
    refresh();
}

void UIDancerProgress::refresh() {
    m_textlevel->setText(std::to_string(dancers().GetLevel(m_dancerIdx)));
}

void UIDancerShortCutButton::initialize(const UIButtonCreateData& createData, Action callback) {
    UIButton::initialize(createData, std::move(callback));
    m_dancerRow = &createData.as<UIDancerShortCutButtonCreateData>().dancerRow;
    object().setName(fmt::format("Dancer{}Button", m_dancerRow->id));
}

void UIDancerShortCutButton::place(Vec2 feet) {
    constexpr Vec2 kBelowFeet{0, -0.36f};
    object().setPosition(feet + kBelowFeet);
}

void UIDancerShortCutButton::askToClearStage() const {
    postMsg<MsgYesNoMessageWindow>(StringHelper::get(eString::MsgAskStageClearCondition, m_dancerRow->conditionStageId),
                                   [] { postMsg<MsgGoWorldMap>(); });
}

void UIDancerShortCutAcceptButton::initialize(const UIButtonCreateData& createData, Action callback) {
    UIDancerShortCutButton::initialize(createData, std::move(callback));
    m_price->setText(std::to_string(m_dancerRow->AcceptPrice));
}

void UIDancerShortCutAcceptButton::acceptDancer() {
    const DancerRow& row = *m_dancerRow;
    User& user = User::Instance();
    if (dancers().IsBuy(row.id) || row.conditionStageId <= 0)
        return;
    if (!user.userStageData().IsClearStage(row.conditionStageId))
        return askToClearStage();
    if (user.userUserData().Star() < row.AcceptPrice)
        return GameUIManager::Instance().openNotEnoughMessageWindow(UINotEnoughMessageWindowCreateData::eType::Star);

    SoundHelper::playEffect(eResource::SEUpgrade);
    dancers().Buy(row.id);
    GameSchedulerManager::Instance().CreateDancerScheduleWork(row.id, wallClock().now());
    dancerOf(row).startDancing();
    dancerOf(row).createBuyEffect();
    UIButton::onClick();
}

void UIDancerShortCutStageLockButton::initialize(const UIButtonCreateData& createData, Action callback) {
    UIDancerShortCutButton::initialize(createData, std::move(callback));
    m_price->setText(StringHelper::get(eString::StageLock, m_dancerRow->conditionStageId));
}

void UIDancerShortCutUpgradeButton::initialize(const UIButtonCreateData& createData, Action callback) {
    UIDancerShortCutButton::initialize(createData, std::move(callback));
    refresh();
}

void UIDancerShortCutUpgradeButton::refresh() {
    const int id = m_dancerRow->id;
    const bool isMaxLevel = dancers().IsMaxLevel(id);
    const BigInt price = dancers().GetLevelUpPrice(id);
    const std::string income = dancers().GetCollectGold(id).toString();
    m_price->setText(isMaxLevel ? StringHelper::get(eString::MaxLevel) : BigIntToString(price));
    m_textGoldPerSec->setText(
        StringHelper::get(eString::GoldPerSec, BigIntToString(std::string_view(income)), m_dancerRow->CollectInterval));
    buttonComponent()->setInteractable(!isMaxLevel);
    m_markUpgrade->setActive(!isMaxLevel && User::Instance().userUserData().IsDecreaseGold(price));
}

void UIDancerShortCutUpgradeButton::upgradeDancer() {
    if (Dancer::upgrade(*m_dancerRow))
        dancerOf(*m_dancerRow).createUpgradeEffect();
}

} // namespace Glimmerstep
