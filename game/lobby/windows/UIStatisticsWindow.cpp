/*
 * Fills the statistics window with a row for each club in the table. A row works out the club's
 * income from the dancers the player owns, and shows its gold box and its decorations. Rows point
 * into the club table and hold no copy of it.
 */
#include "game/lobby/windows/UIStatisticsWindow.h"

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "game/club/Club.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"
#include "game/foundation/BigIntHelper.h"
#include "game/lobby/ClubPicture.h"

#include <fmt/format.h>

#include <utility>

namespace Glimmerstep {

using BigIntHelper::BigIntToString;

void UIStatisticsWindowScrollItem::initialize(const UIScrollItemCreateData& createData) {
    UIScrollItem::initialize(createData);
    // Must come first, as the steps below all use the row without a null check.
    m_clubRow = createData.as<UIStatisticsWindowScrollItemCreateData>().m_clubRow;
    initializeClub();
    initializeText();
    initializeDeco();
    refresh();
}

void UIStatisticsWindowScrollItem::initializeClub() {
    showClubPicture(*m_imgClub, *m_clubRow);
}

void UIStatisticsWindowScrollItem::initializeText() {
    const UserDancerData& dancers = User::Instance().userDancerData();
    const int bonus = User::Instance().userDecoData().getBuffValue(m_clubRow->id);
    BigInt income;
    for (const DancerRow* dancer : tables().getDancerRowsByClub(m_clubRow->id)) {
        // The bonus counts once for each owned dancer, not once for the club. Two owned dancers
        // with 10 and 15 and a bonus of 3 give 13 + 18, shown as "+31 / 5 sec".
        if (dancers.IsBuy(dancer->id))
            income += dancers.GetCollectGold(dancer->id) + bonus;
    }
    m_textTime->setText(fmt::format("+{0} / 5 sec", BigIntToString(income)));
    m_textBuff->setText(fmt::format("+{0} {1}", bonus, StringHelper::get(eString::Gold)));
    m_clubName->setText(StringHelper::get(m_clubRow->ClubNameIdx));
}

void UIStatisticsWindowScrollItem::initializeDeco() {
    // Adds a socket for every decoration of the club, owned or not. Old sockets are not removed,
    // so a second call would add them again.
    for (const DecoRow* deco : tables().getDecoRowsByClub(m_clubRow->id))
        UIStatisticsWindowDecoIcon::build(*m_decoContent).initialize(*deco);
}

void UIStatisticsWindowDecoIcon::initialize(const DecoRow& deco) {
    m_decoIdx = deco.id;
    object().setName(fmt::format("Deco{}", deco.id));
    setIcon(deco.ShopTexName);
    setActive(User::Instance().userDecoData().IsBuy(deco.id));
}

void UIStatisticsWindowDecoIcon::setIcon(std::string_view sprite) {
    m_decoIcon->setSprite(sprite);
}

void UIStatisticsWindowDecoIcon::setActive(bool active) {
    // Hides only the picture, so a decoration not yet owned still shows its empty socket.
    m_decoIcon->object().setActive(active);
}

void UIStatisticsWindowScrollItem::refresh() {
    // Only the gold box text is renewed here; income, bonus and decorations stay as initialize set
    // them.
    m_textGold->setText(Club::goldBoxText(m_clubRow->id));
}

void UIStatisticsWindowScrollView::initialize(const UIScrollViewCreateData&) {
    // The loop must go by reference, because the address of each row is kept; a copy would be gone
    // after its turn.
    for (const ClubRow& club : table<ClubTable>()) {
        UIStatisticsWindowScrollItemCreateData item;
        item.m_clubRow = &club;
        addItem(item);
    }
}

void UIStatisticsWindow::initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) {
    GameUIWindow::initialize(createData, std::move(closeCallback));
    m_scrollView->initialize({});
}

} // namespace Glimmerstep
