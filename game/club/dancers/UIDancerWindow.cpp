/*
 * Shows one dancer in a window, beside a scroll list of portraits of the same club's dancers.
 * Opening the window finds the club from the dancer's id, fills the list and then draws everything
 * with one refresh. A touched portrait calls the window's refresh with its own id, and that
 * refresh ends by refreshing the list. Levels, prices and ownership are read anew from the User
 * singleton at each refresh, so only ids are kept between calls.
 */
#include "game/club/dancers/UIDancerWindow.h"

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/club/dancers/Dancer.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"
#include "game/foundation/BigIntHelper.h"
#include "game/ui/WindowCreateData.h"

#include <fmt/format.h>

#include <utility>

namespace Glimmerstep {

using BigIntHelper::BigIntToString;

void UIDancerWindowScrollItem::initialize(const UIScrollItemCreateData& createData) {
    UIScrollItem::initialize(createData);
    const auto& data = createData.as<UIDancerWindowScrollItemCreateData>();
    m_dancerIdx = data.m_dancerIdx;
    m_window = data.m_window;
    object().setName(fmt::format("Portrait{}", m_dancerIdx));
    // With no row for the id, the portrait keeps the sprite it had.
    if (const DancerRow* row = tableRow<DancerRow>(m_dancerIdx))
        m_imgSumnail->setSprite(row->ShopTexName);
}

void UIDancerWindowScrollItem::onClick() {
    m_window->refresh(m_dancerIdx);
}

void UIDancerWindowScrollItem::refresh() {
    const UserDancerData& dancers = User::Instance().userDancerData();
    const bool isOwned = dancers.IsBuy(m_dancerIdx);
    const bool canPay = User::Instance().userUserData().IsDecreaseGold(dancers.GetLevelUpPrice(m_dancerIdx));
    // canPay is worked out for dancers not owned or already at the top level too, so it cannot
    // light the mark on its own.
    m_imgUpgradeCondition->setActive(isOwned && canPay && !dancers.IsMaxLevel(m_dancerIdx));
    // This reads the window's id, so the window has to store a new id before it refreshes the
    // list.
    m_imgSelect->setActive(m_window->DancerIdx() == m_dancerIdx);
    m_imgSumnail->setColor(isOwned ? Color::white() : Color::black());
    m_lock->setActive(!isOwned);
    m_button->setInteractable(isOwned);
}

void UIDancerWindowScrollView::initialize(const UIScrollViewCreateData& createData) {
    const auto& data = createData.as<UIDancerWindowScrollViewCreateData>();
    for (const DancerRow* row : data.m_dancerRowList) {
        UIDancerWindowScrollItemCreateData item;
        item.m_dancerIdx = row->id;
        item.m_window = data.m_dancerWindow;
        addItem(item);
    }
}

void UIDancerWindow::initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) {
    GameUIWindow::initialize(createData, std::move(closeCallback));
    m_dancerIdx = createData.as<UIDancerWindowCreateData>().m_dancerIdx;
    if (!tableRow<DancerRow>(m_dancerIdx))
        return closeAtOnce(); // The lookup has logged the dancer that is not there.
    UIDancerWindowScrollViewCreateData list;
    list.m_dancerRowList = tables().getDancerRowsByClub(tables().getClubByDancer(m_dancerIdx));
    list.m_dancerWindow = this;
    // The list has to be filled before the refresh below, which ends in the list's own refresh.
    m_dancerScrollView->initialize(list);
    refresh();
}

void UIDancerWindow::refresh(int dancerIdx) {
    const DancerRow* shown = tableRow<DancerRow>(dancerIdx);
    if (!shown)
        return;
    // Stored only once the row is found, so an unknown id leaves the window on the dancer it
    // showed before.
    m_dancerIdx = dancerIdx;
    const DancerRow& row = *shown;
    const UserDancerData& dancers = User::Instance().userDancerData();
    const auto income = [&](const BigInt& gold) {
        return StringHelper::get(eString::GoldPerSec, BigIntToString(gold), row.CollectInterval);
    };
    const bool isMaxLevel = dancers.IsMaxLevel(dancerIdx);
    m_imgSumnail->setSprite(row.ShopTexName);
    m_textSubject->setText(StringHelper::get(row.DancerNameIdx));
    m_textDescrypt->setText(StringHelper::get(row.DancerDescIdx));
    m_textCurCollectGold->setText(income(dancers.GetCollectGold(dancerIdx)));
    m_textUpCollectGold->setText(income(dancers.GetLevelUpCollectGold(dancerIdx)));
    // At the top level a label takes the place of the price, and the button goes dead with it.
    m_textUpgradeGold->setText(isMaxLevel ? StringHelper::get(eString::MaxLevel)
                                          : BigIntToString(dancers.GetLevelUpPrice(dancerIdx)));
    m_btnUpgrade->setInteractable(!isMaxLevel);
    m_dancerScrollView->refresh();
}

void UIDancerWindow::onUpgrade() {
    // A refused upgrade changes nothing on screen; after a successful one the refresh reads the
    // new level, income and price.
    if (Dancer::upgrade(*tableRow<DancerRow>(m_dancerIdx)))
        refresh();
}

} // namespace Glimmerstep
