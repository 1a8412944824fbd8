/*
 * Fills the lobby's list with one tile per row of the club table and answers presses on them.
 * Tiles are created hidden, then `open` and `close` animate them together. A tile keeps only its
 * club id and looks up the row, the ownership and the club on show whenever it refreshes, so a
 * change in any of these needs a `refresh` to be seen. The gauge alone is read in every frame.
 */
#include "game/lobby/bars/UILobbyClubScrollView.h"

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "framework/ui/UIEvent.h"
#include "game/club/Club.h"
#include "game/club/ClubManager.h"
#include "game/data/StringHelper.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/lobby/ClubPicture.h"
#include "game/lobby/UILobby.h"
#include "game/ui/GameUIManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Glimmerstep {

namespace {

constexpr UIScaleEvent::Settings kPop{.zoomInTime = 0.15f, .zoomOutTime = 0.15f, .zoomInScale = 1.05f};

} // namespace

void UILobbyClubScrollItem::initialize(const UIScrollItemCreateData& createData) {
    UIScrollItem::initialize(createData);
    // The id is stored first because the object name, the row lookup and `refresh` all depend on
    // it. Club 3 gives "ClubTile3".
    m_clubIdx = createData.as<UILobbyClubScrollItemCreateData>().m_clubIdx;
    object().setName(fmt::format("ClubTile{}", m_clubIdx)).setActive(false);
    const ClubRow* club = tableRow<ClubRow>(m_clubIdx);
    if (!club)
        return; // The lookup has logged it, and the tile stays blank.
    m_textClubName->setText(StringHelper::get(club->ClubNameIdx));
    m_imgClubNumber->setSprite(club->clubNumIconName);
    refresh();
}

bool UILobbyClubScrollItem::isOnShow() const {
    // With no current club, no tile is lit.
    const Club* current = ClubManager::Instance().Current();
    return current && current->Id() == m_clubIdx;
}

void UILobbyClubScrollItem::refresh() {
    if (const ClubRow* club = tableRow<ClubRow>(m_clubIdx))
        showClubPicture(*m_itemImg, *club);
    m_lock->setActive(!User::Instance().userClubData().IsBuy(m_clubIdx));
    m_onShow->setActive(isOnShow());
}

void UILobbyClubScrollItem::onClick() {
    SoundHelper::click();
    // A club not yet bought opens its window, and a bought one becomes the club on show. Pressing
    // the club already on show only makes the click sound.
    if (!User::Instance().userClubData().IsBuy(m_clubIdx))
        GameUIManager::Instance().openClubWindow(m_clubIdx);
    else if (!isOnShow())
        UILobby::current().showClub(m_clubIdx);
}

void UILobbyClubScrollItem::open() {
    // Scale is reset and the tile activated before the animation, so it starts from full size
    // whatever an earlier one left behind.
    object().setScale(1).setActive(true);
    UIOpenScaleEvent(kPop).run(*this, {});
}

void UILobbyClubScrollItem::close() {
    // The tile is switched off in the callback, after the animation; doing it at once would hide
    // the animation.
    UICloseScaleEvent(kPop).run(*this, [this] { object().setActive(false); });
}

void UILobbyClubScrollItem::onFrame() {
    m_gauge->setFillAmount(User::Instance().userClubData().getGoldBoxFill(m_clubIdx));
}

void UILobbyClubScrollView::initialize(const UIScrollViewCreateData&) {
    for (const ClubRow& club : table<ClubTable>()) {
        UILobbyClubScrollItemCreateData item;
        // Uses the row's id and not its position, so ids need not run without gaps.
        item.m_clubIdx = club.id;
        addItem(item);
    }
}

void UILobbyClubScrollView::open() const {
    std::ranges::for_each(getItemEnumerator<UILobbyClubScrollItem>(), &UILobbyClubScrollItem::open);
}

void UILobbyClubScrollView::close() const {
    std::ranges::for_each(getItemEnumerator<UILobbyClubScrollItem>(), &UILobbyClubScrollItem::close);
}

bool UILobbyClubScrollView::isOpen() const {
    // One active tile is enough, so the list still counts as open while its tiles are closing. An
    // empty list counts as closed.
    return std::ranges::any_of(getItemEnumerator(), [](const UIScrollItem* item) { return item->object().isActive(); });
}

} // namespace Glimmerstep
