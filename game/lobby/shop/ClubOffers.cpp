/*
 * Runs three of the shop's lists: dancers paid for with stars, and decorations and gold box
 * extensions paid for with gold. They work alike: addItems lists table rows, an item's refresh
 * shows the state of its row, and onClick buys or tells the player why not. conditionOf gives the
 * obstacle as text, empty when there is none, and canAccept, canBuy and canExtend add the tests of
 * ownership and price. A purchase refreshes the whole list, because the money spent can change
 * what the other rows allow.
 */
#include "game/lobby/shop/ClubOffers.h"

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "framework/core/Console.h"
#include "game/club/Club.h"
#include "game/club/ClubManager.h"
#include "game/club/dancers/Dancer.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"
#include "game/foundation/BigIntHelper.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/services/GameAnalytics.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/UIMessages.h"
#include "game/ui/effects/CommonEffect.h"
#include "game/ui/shop/UIShopButtons.h"
#include "game/ui/tutorial/TutorialManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Glimmerstep {

namespace {

using BigIntHelper::BigIntToString;

/// The decoration that the tutorial has the player buy.
constexpr int kFirstDeco = 1;

UserUserData& wallet() {
    return User::Instance().userUserData();
}

UserClubData& clubs() {
    return User::Instance().userClubData();
}

/// The club on show, whose rows come first. The lists are made only in the lobby.
int getCurClubIdx() {
    const Club* shown = ClubManager::Instance().Current();
    Console::assertThat(shown != nullptr, "The shop's lists need the club on show");
    return shown ? shown->Id() : 0;
}

bool isOwned(const DancerRow& dancer) {
    return User::Instance().userDancerData().IsBuy(dancer.id);
}

bool isOwned(const DecoRow& deco) {
    return User::Instance().userDecoData().IsBuy(deco.id);
}

bool isGoldBoxMaxLevel(const ClubRow& club) {
    return clubs().GetGoldBoxLevel(club.id) >= clubs().GetGoldBoxMaxLevel(club.id);
}

bool isStageCleared(const DancerRow& dancer) {
    // A conditionStageId of 0 or less means that the dancer waits for no stage.
    return dancer.conditionStageId <= 0 || User::Instance().userStageData().IsClearStage(dancer.conditionStageId);
}

// What must happen before a thing can be bought, in the player's words. Empty when it is on sale.

std::string conditionOf(const ClubRow& club) {
    // The text names the club itself, so it also serves as the condition of the dancers and
    // decorations that belong to it.
    return clubs().IsBuy(club.id) ? "" : StringHelper::get(eString::OpenCondition, StringHelper::get(club.ClubNameIdx));
}

std::string conditionOf(const DancerRow& dancer) {
    // The club comes first: until it is bought, its condition is given even for a dancer whose
    // stage is cleared. ClubIdx must name a row, as the result is dereferenced.
    if (!clubs().IsBuy(dancer.ClubIdx))
        return conditionOf(*tableRow<ClubRow>(dancer.ClubIdx));
    if (isOwned(dancer) || isStageCleared(dancer))
        return "";
    return StringHelper::get(eString::OpenClubConditionByStage, dancer.conditionStageId);
}

std::string conditionOf(const DecoRow& deco) {
    if (!clubs().IsBuy(deco.ClubIdx))
        return conditionOf(*tableRow<ClubRow>(deco.ClubIdx));
    // A decoration can wait for one other. With openConditionDecoId 4 and decoration 4 not yet
    // bought, the text names decoration 4; with 0, or an id that has no row, there is nothing to
    // wait for.
    const DecoRow* earlier = deco.openConditionDecoId > 0 ? tableRow<DecoRow>(deco.openConditionDecoId) : nullptr;
    if (isOwned(deco) || !earlier || isOwned(*earlier))
        return "";
    return StringHelper::get(eString::OpenCondition, StringHelper::get(earlier->DecoNameIdx));
}

bool canAccept(const DancerRow& dancer) {
    // conditionOf comes last because it may build a text, and hasAffordable runs this test over
    // the table until a dancer passes.
    return !isOwned(dancer) && wallet().Star() >= dancer.AcceptPrice && conditionOf(dancer).empty();
}

bool canBuy(const DecoRow& deco) {
    // IsDecreaseGold serves as the test for enough gold; DecreaseGold is the call that spends it.
    return !isOwned(deco) && wallet().IsDecreaseGold(deco.Price) && conditionOf(deco).empty();
}

bool canExtend(const ClubRow& club) {
    return clubs().IsBuy(club.id) && !isGoldBoxMaxLevel(club) &&
           wallet().IsDecreaseGold(clubs().GetGoldBoxPrice(club.id));
}

/// Tells the player the condition that is unmet, or else that the gold is short.
void refuse(const std::string& condition) {
    // An empty condition is taken to mean too little gold, so callers must rule out other reasons
    // first. The dancers' item, whose price is in stars, comes here only when the club is not
    // bought.
    postMsg<MsgOKMessageWindow>(
        condition.empty() ? StringHelper::get(eString::MsgNotEnough, StringHelper::get(eString::Gold)) : condition);
}

} // namespace

void UILobbyShopScrollItem::setClub(int clubIdx) {
    // The id must name a row. refresh and onClick use m_club without a check, so this has to run
    // before them.
    m_club = tableRow<ClubRow>(clubIdx);
    m_imgClubNumber->setSprite(m_club->clubNumIconName);
    m_textClubName->setText(StringHelper::get(m_club->ClubNameIdx));
}

// Shared by the dancer and decoration items. Both rows have ClubIdx and ShopTexName but keep the
// name in different fields, so the caller passes a pointer to the right one.
template <class Row>
const Row& UILobbyShopScrollItem::showThing(const UIScrollItemCreateData& createData, int Row::*nameIdx) {
    const Row& row = createData.as<UIShopScrollItemCreateData<Row>>().row;
    setClub(row.ClubIdx);
    m_textName->setText(StringHelper::get(row.*nameIdx));
    m_imgSumnail->setSprite(row.ShopTexName);
    return row;
}

// For a gold box the flag tells whether its club is bought.
void UILobbyShopScrollItem::showOwned(bool isOwned) {
    m_imgSumnail->setColor(isOwned ? Color::white() : Color::black());
}

void UILobbyShopScrollItem::showEffect() const {
    CommonEffect::show(ePoolEffect::MoneyBoxEffect, m_imgSumnail->object().position());
}

// Dancers

bool UILobbyShopDancerScrollView::hasAffordable() {
    // Goes through the table and not the list's items, so the answer depends neither on a filled
    // list nor on the club on show.
    return std::ranges::any_of(table<DancerTable>(), canAccept);
}

void UILobbyShopDancerScrollView::addItems() {
    for (const DancerRow* dancer : tables().getDancerRowsBySortedClub(getCurClubIdx()))
        addRow(*dancer);
}

void UILobbyShopDancerScrollItem::initialize(const UIScrollItemCreateData& createData) {
    UIScrollItem::initialize(createData);
    // Sets m_club as well. m_dancer must be in place before refresh, which dereferences it.
    m_dancer = &showThing(createData, &DancerRow::DancerNameIdx);
    refresh();
}

void UILobbyShopDancerScrollItem::refresh() {
    const std::string condition = conditionOf(*m_dancer);
    // A dancer owned in a club that is not bought still shows the club's condition and an inactive
    // button.
    const bool isHired = isOwned(*m_dancer) && condition.empty();
    m_textGoldPerSec->setText(Dancer::incomeText(*m_dancer));
    m_income->setActive(condition.empty());
    m_textDetail->setText(condition);
    showOwned(isHired);
    if (isHired)
        return createDoneButton(eResource::ShopDancerDoneBtn);
    createButton(eResource::ShopDancerAccpetBtn, UILobbyShopDancerAcceptButtonCreateData(m_dancer->AcceptPrice));
    setActivateButton(canAccept(*m_dancer));
}

// Also answers for a dancer that cannot be hired yet, naming the first obstacle in the order club,
// stage, stars. For a dancer of 5 stars, with 3 in hand and the stage not cleared, the player is
// asked to clear the stage.
void UILobbyShopDancerScrollItem::onClick() {
    if (isOwned(*m_dancer))
        return;
    if (!clubs().IsBuy(m_club->id))
        refuse(conditionOf(*m_club));
    else if (!isStageCleared(*m_dancer))
        Dancer::askToClearStage(*m_dancer);
    else if (wallet().Star() < m_dancer->AcceptPrice)
        GameUIManager::Instance().openNotEnoughMessageWindow(UINotEnoughMessageWindowCreateData::eType::Star);
    else
        accept();
}

// Only for a dancer that has passed onClick's tests: neither the condition nor the price is
// checked again here.
void UILobbyShopDancerScrollItem::accept() {
    GameAnalytics::logShopEvent(eAnalytics::ParameterBuyDancer, m_dancer->id);
    Dancer::hire(*m_dancer);
    wallet().DecreaseStar(m_dancer->AcceptPrice);
    // Also for a club that is built but hidden, whose dancer would keep its button to hire it.
    postMsg<MsgDancerShortCutRefresh>(m_club->id, m_dancer->id);
    if (m_club->id == getCurClubIdx())
        showEffect();
    parent()->refresh();
}

// Decorations

bool UILobbyShopDecoScrollView::hasAffordable() {
    return std::ranges::any_of(table<DecoTable>(), canBuy);
}

void UILobbyShopDecoScrollView::addItems() {
    for (const DecoRow* deco : tables().getDecoRowsBySortedClub(getCurClubIdx()))
        addRow(*deco);
}

void UILobbyShopDecoScrollItem::initialize(const UIScrollItemCreateData& createData) {
    UIScrollItem::initialize(createData);
    m_deco = &showThing(createData, &DecoRow::DecoNameIdx);
    refresh();
}

void UILobbyShopDecoScrollItem::refresh() {
    const std::string condition = conditionOf(*m_deco);
    const bool isPlaced = isOwned(*m_deco) && condition.empty();
    m_textDetail->setText(condition.empty() ? StringHelper::get(eString::DecoCollectGold, m_deco->Rate) : condition);
    showOwned(isPlaced);
    if (isPlaced)
        return createDoneButton(eResource::ShopDecoSoldOutBtn);
    createButton(eResource::ShopDecoBuyBtn, UIShopGoldBuyButtonCreateData(m_deco->Price));
    setActivateButton(canBuy(*m_deco));
    // Reached only while the first decoration is not placed, since a placed one has returned
    // above. Until then each refresh asks for the tutorial again, provided there is a button to
    // tag.
    if (m_deco->id == kFirstDeco && m_btn) {
        m_btn->object().setTag("TutorialBuyDeco");
        TutorialManager::Instance().runTutorial(eTutorial::BuyDeco);
    }
}

void UILobbyShopDecoScrollItem::onClick() {
    // A click on an owned decoration does nothing. For the rest, canBuy has failed on the
    // condition or on the gold, the two cases that refuse tells apart.
    if (canBuy(*m_deco))
        buyDeco();
    else if (!isOwned(*m_deco))
        refuse(conditionOf(*m_deco));
}

void UILobbyShopDecoScrollItem::buyDeco() {
    GameAnalytics::logShopEvent(eAnalytics::ParameterBuyDeco, m_deco->id);
    User::Instance().userDecoData().Buy(m_deco->id);
    wallet().DecreaseGold(m_deco->Price);
    // The club may have no object at the moment; the purchase is then recorded in the user data
    // alone.
    if (Club* club = ClubManager::Instance().GetClub(m_club->id))
        club->SetActiveDeco(m_deco->id, true);
    showEffect();
    parent()->refresh();
}

// Gold boxes

bool UILobbyShopGoldBoxScrollView::hasAffordable() {
    return std::ranges::any_of(table<ClubTable>(), canExtend);
}

void UILobbyShopGoldBoxScrollView::addItems() {
    for (const ClubRow* club : tables().getSortedClubRows(getCurClubIdx()))
        addRow(*club);
}

void UILobbyShopGoldBoxScrollItem::initialize(const UIScrollItemCreateData& createData) {
    UIScrollItem::initialize(createData);
    // The row is the club itself, so its own id goes where the other items pass ClubIdx.
    setClub(createData.as<UIShopScrollItemCreateData<ClubRow>>().row.id);
    refresh();
}

void UILobbyShopGoldBoxScrollItem::refresh() {
    const int id = m_club->id;
    const bool isOpen = clubs().IsBuy(id);
    // Set on every refresh and not just once, because the picture depends on the level, which an
    // extension changes.
    m_imgSumnail->setSprite(table<ClubGoldBoxTable>().getShopTexName(id, clubs().GetGoldBoxLevel(id)));
    m_textDetail->setText(isOpen ? fmt::format("{0} --> {1}", BigIntToString(clubs().GetCurrentMaxGold(id)),
                                               BigIntToString(clubs().GetExtendMaxGold(id)))
                                 : conditionOf(*m_club));
    showOwned(isOpen);
    // A club that is not bought keeps the extend button, inactive, with its condition beside it,
    // whatever the level of its box.
    if (isOpen && isGoldBoxMaxLevel(*m_club))
        return createDoneButton(eResource::ShopGoldBoxFullBtn);
    createButton(eResource::ShopGoldBoxExtendBtn, UIShopGoldBuyButtonCreateData(clubs().GetGoldBoxPrice(id)));
    setActivateButton(canExtend(*m_club));
}

void UILobbyShopGoldBoxScrollItem::onClick() {
    // A full box has to be ruled out before refuse, which would find no condition and report a
    // lack of gold.
    if (isGoldBoxMaxLevel(*m_club))
        return;
    if (!canExtend(*m_club))
        return refuse(conditionOf(*m_club));
    // Read before ExtendGoldBox. The price is asked for by club alone, so after the extension it
    // could be that of the next level.
    const BigInt price = clubs().GetGoldBoxPrice(m_club->id);
    showEffect();
    clubs().ExtendGoldBox(m_club->id);
    wallet().DecreaseGold(price);
    parent()->refresh();
}

} // namespace Glimmerstep
