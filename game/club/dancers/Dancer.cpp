/*
 * Carries out a dancer's hiring, upgrading and earning effects, and picks the button that matches
 * its state. The static hire and upgrade change the user's data first, then update the dancer or
 * its badge if the club is built. Initialize makes a badge and a button under the interface's
 * holder, and showWidgets switches them with the dancer's own activity. A hire from the lobby
 * button ends in completeAccept, which takes the stars and swaps the button.
 */
#include "game/club/dancers/Dancer.h"

#include "engine/core/Runtime.h"
#include "engine/motion/Animator.h"
#include "framework/core/Console.h"
#include "game/club/ClubManager.h"
#include "game/club/dancers/DancerWidgets.h"
#include "game/club/effects/ClubEffects.h"
#include "game/club/effects/GoldGainEvents.h"
#include "game/club/looks/DancerLook.h"
#include "game/club/scheduler/GameSchedulerManager.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/user/User.h"
#include "game/foundation/BigIntHelper.h"
#include "game/foundation/Names.h"
#include "game/foundation/ResourceManager.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/pools/GamePoolManager.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/UIMessages.h"
#include "game/ui/effects/CommonEffect.h"
#include "game/ui/kit/Theme.h"
#include "game/ui/tutorial/TutorialManager.h"

#include <utility>

namespace Glimmerstep {

namespace {

/// The one that the tutorial has the player upgrade.
constexpr int kFirstDancer = 1;

} // namespace

void Dancer::build(Object& root, int dancerId) {
    const DancerLook look = DancerLook::build(root, dancerId);
    auto& self = root.add<Dancer>();
    self.m_ani = look.animator;
    self.m_uiDummy = look.overhead;
}

void Dancer::hire(const DancerRow& row) {
    SoundHelper::playEffect(eResource::SEUpgrade);
    // Ownership and the scheduled work come before startDancing, which reads both: the first
    // decides whether the dance starts, the second whether the badge shows. If the club is not
    // built, the dancer reads the same data when it is.
    User::Instance().userDancerData().Buy(row.id);
    GameSchedulerManager::Instance().CreateDancerScheduleWork(row.id, wallClock().now());
    if (Dancer* dancer = ClubManager::Instance().GetDancer(row.ClubIdx, row.id))
        dancer->startDancing();
}

bool Dancer::upgrade(const DancerRow& row) {
    UserDancerData& dancers = User::Instance().userDancerData();
    UserUserData& wallet = User::Instance().userUserData();
    if (dancers.IsMaxLevel(row.id))
        return false;
    // The price belongs to the present level, so it is read before Upgrade. With 500 gold and a
    // price of 200, 300 is left and the level rises; with 150 gold nothing changes and the
    // shortage window opens.
    const BigInt price = dancers.GetLevelUpPrice(row.id);
    if (!wallet.IsDecreaseGold(price)) {
        GameUIManager::Instance().openNotEnoughMessageWindow(UINotEnoughMessageWindowCreateData::eType::Gold);
        return false;
    }
    wallet.DecreaseGold(price);
    dancers.Upgrade(row.id);
    if (UIDancerProgress* badge = ClubManager::Instance().GetProgress(row.ClubIdx, row.id))
        badge->refresh();
    SoundHelper::playEffect(eResource::SEUpgrade);
    return true;
}

void Dancer::askToClearStage(const DancerRow& row) {
    postMsg<MsgYesNoMessageWindow>(StringHelper::get(eString::MsgAskStageClearCondition, row.conditionStageId),
                                   [] { postMsg<MsgGoWorldMap>(); });
}

std::string Dancer::incomeText(const DancerRow& row) {
    // Income is shown three digits to a unit, unlike every other amount of gold.
    const std::string income = User::Instance().userDancerData().GetCollectGold(row.id).toString();
    return StringHelper::get(eString::GoldPerSec, BigIntHelper::BigIntToString(std::string_view(income)),
                             row.CollectInterval);
}

void Dancer::Initialize(const DancerCreateData& createData) {
    Console::assertThat(m_uiDummy != nullptr && m_ani != nullptr, "A dancer needs its animator and its badge's place");
    // The row is kept by address and must outlive the dancer. The badge is made before the button
    // because setting up the button also places the badge.
    m_dancerRow = &createData.m_dancerRow;
    initializeProgress();
    initializeShortCutButton();
}

// Both widgets hang under the interface's holder, not under the dancer, so destroying the dancer's
// object alone would leave them behind.
void Dancer::Dispose() {
    if (m_btnShortCut)
        m_btnShortCut->Dispose();
    if (m_progress)
        m_progress->Dispose();
    object().destroy();
}

int Dancer::Idx() const {
    return m_dancerRow->id;
}

bool Dancer::isOwned() const {
    return User::Instance().userDancerData().IsBuy(Idx());
}

void Dancer::initializeProgress() {
    m_progress = ResourceManager::Instance().instantiate<UIDancerProgress>(
        eResource::DancerProgress, ClubManager::Instance().anchors().shortCutBtnHolder);
    if (!m_progress)
        return; // The resource cache has logged the missing template, and the dancer goes without a badge.
    m_progress->initiallize(
        {.m_dancerIdx = Idx(),
         .m_scheduleWork = GameSchedulerManager::Instance().GetScheduleWork(eScheduler::Dancer, Idx())});
}

// Ownership outranks the stage. A dancer that waits for stage 12 has the lock button until that
// stage is cleared, then the accept button, and the upgrade button once owned.
eResource Dancer::chooseShortCutButton() const {
    if (isOwned())
        return eResource::DancerShortCutUpgradeBtn;
    return User::Instance().userStageData().IsClearStage(m_dancerRow->conditionStageId)
               ? eResource::DancerShortCutAcceptBtn
               : eResource::DancerShortCutStageLockBtn;
}

// The kinds are separate templates, so a change of state means a new button. The old one goes
// first, or both would stand at the dancer's feet.
void Dancer::initializeShortCutButton() {
    if (m_btnShortCut)
        m_btnShortCut->Dispose();
    const eResource kind = chooseShortCutButton();
    m_btnShortCut = ResourceManager::Instance().instantiate<UIDancerShortCutButton>(
        kind, ClubManager::Instance().anchors().shortCutBtnHolder);
    if (!m_btnShortCut)
        return; // Logged by the resource cache: the dancer goes without a button.
    // Only the button that hires the dancer has anything to complete.
    Action onAccepted;
    if (kind == eResource::DancerShortCutAcceptBtn)
        onAccepted = guarded(*this, [this] { completeAccept(); });
    m_btnShortCut->initialize(UIDancerShortCutButtonCreateData(*m_dancerRow), std::move(onAccepted));
    m_btnShortCut->object().setActive(isActiveAndEnabled());
    repositioningUI();
    // Reached whenever an owned dancer 1 is given a button, so runTutorial can be called for it
    // more than once.
    if (isOwned() && Idx() == kFirstDancer) {
        m_btnShortCut->object().setTag("TutorialUpgradeDancer");
        TutorialManager::Instance().runTutorial(eTutorial::UpgradeDancer);
    }
}

// The accept button calls this after hire, so the dancer is already owned and the new button is
// the upgrade one. With 50 stars and a price of 30, 20 remain. The button whose press led here is
// disposed on the way.
void Dancer::completeAccept() {
    UserUserData& wallet = User::Instance().userUserData();
    if (wallet.Star() < m_dancerRow->AcceptPrice)
        return;
    wallet.DecreaseStar(m_dancerRow->AcceptPrice);
    Console::debug("!!!!!!!!!!!! {0}", Idx());
    initializeShortCutButton();
}

void Dancer::repositioningUI() const {
    if (m_progress)
        m_progress->object().setPosition(m_uiDummy->position());
    if (m_btnShortCut)
        m_btnShortCut->place(object().position());
}

void Dancer::startDancing() {
    if (m_progress)
        m_progress->refresh();
    showWidgets(isActiveAndEnabled());
}

void Dancer::showWidgets(bool isShown) const {
    // Until Initialize both widgets are null, and so is the row that Idx() reads, so an early
    // activation has to stop here.
    if (!m_btnShortCut || !m_progress)
        return;
    m_btnShortCut->object().setActive(isShown);
    m_progress->startProgress(isShown ? GameSchedulerManager::Instance().GetScheduleWork(eScheduler::Dancer, Idx())
                                      : nullptr);
    if (isShown && isOwned())
        setAnimationTrigger(DancerLook::kDanceTrigger);
}

// A trigger for an inactive dancer is dropped, not saved. One hired out of sight starts to dance
// when onActivate calls showWidgets.
void Dancer::setAnimationTrigger(std::string_view name) const {
    if (isActiveAndEnabled())
        m_ani->setTrigger(name);
}

void Dancer::onPointerDown(const PointerEvent&) {
    if (isOwned())
        GameUIManager::Instance().openDancerWindow(Idx());
}

void Dancer::createGoldEffect() const {
    constexpr int kCoinCount = 3;
    auto* label = GamePoolManager::Instance().pop<DancerGoldGainEffect>(ePoolEffect::DancerGoldGainEffect);
    if (!label)
        return;
    User& user = User::Instance();
    const ClubAnchors& anchors = ClubManager::Instance().anchors();
    label->object().setParent(anchors.gainEffectHolder);
    label->object().setPosition(m_uiDummy->position()).setScale(1);
    // The label adds the club's decoration bonus to the dancer's own income: 120 and 30 are shown
    // as 150.
    label->initialize(user.userDancerData().GetCollectGold(Idx()) +
                          user.userDecoData().getBuffValue(m_dancerRow->ClubIdx),
                      Kit::swatch(Kit::Hue::Yellow).light);
    GameDancerGoldBoxGainEvent::create(*m_uiDummy, *anchors.goldBox, kCoinCount, ePriceType::Gold);
}

void Dancer::createBuyEffect() const {
    showEffect(ePoolEffect::BuyCharacter);
}

void Dancer::createUpgradeEffect() const {
    showEffect(ePoolEffect::UpgradeCharacter);
}

void Dancer::showEffect(std::string_view poolName) const {
    // Positions here are the dancer's feet with y pointing up, so a dancer at (2, -1) gets the
    // effect at (2, 0.2).
    constexpr Vec2 kToChest{0, 1.2f};
    CommonEffect::show(poolName, object().position() + kToChest);
}

} // namespace Glimmerstep
