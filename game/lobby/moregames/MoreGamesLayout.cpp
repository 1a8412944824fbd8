/*
 * Builds the objects for the list of other games: a plain card, a card with a gift, and the window
 * whose scrolling list makes its entries from those two. Both cards start from buildCard, which
 * makes the picture and name that the item's initialize later sets from its table row. The window
 * only registers the builders as templates; the list picks between them by number when it is
 * filled.
 */
#include "game/lobby/moregames/UIMoreGamesScrollItem.h"
#include "game/lobby/moregames/UIMoreGamesWindow.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/shop/eShopString.h"

namespace Glimmerstep {

using namespace Kit;

// Leaves the ribbon to the callers, since its place and colour differ between the two cards. The
// icon given here stays when the row names no sprite.
Object& UIMoreGamesScrollItem::buildCard() {
    Object& face = makeBareButton(object()).face;
    addBackground(face, Panel::Card);
    m_imgGame = addIcon(face, "Picture", fromLeft(146, 2, 260, 160), "icon_moregames");
    m_name = addLabel(face, "Name", fromRight(156, 52, 280, 50), Style::Title.sized(34));
    return face;
}

void UIMoreGamesScrollItem::build(Object& root) {
    Object& face = root.add<UIMoreGamesScrollItem>().buildCard();
    addRibbon(face, "Visit", fromRight(156, -28, 200, 68), eShopString::Visit, Hue::Cyan);
}

void UIMoreGamesRewardScrollItem::build(Object& root) {
    auto& self = root.add<UIMoreGamesRewardScrollItem>();
    Object& face = self.buildCard();
    addRibbon(face, "Visit", fromRight(208, -28, 170, 68), eShopString::Visit, Hue::Green);
    addGlow(face, fromRight(66, -24, 130), Hue::Yellow);
    self.m_imgItem = addIcon(face, "Gift", fromRight(66, -24, 80), "icon_gift");
    sway(self.m_imgItem->object());
    self.m_remainTime = addLabel(face, "RemainTime", fromRight(66, -28, 104, 40), Style::Number.tinted(Hue::Cyan));
}

void UIMoreGamesWindow::build(Object& root) {
    constexpr Vec2 kCard{590, 190};
    auto& self = root.add<UIMoreGamesWindow>();
    Object& panel = self.useFrame(
        addWindowFrame(root, eShopString::MoreGames, {670, 980}, {self, &UIMoreGamesWindow::onClickClose}));
    addLabel(panel, "Note", fromTop(0, 86, 590, 56), Style::Note.sized(24), eShopString::MoreGamesNote);

    Object& well = addPanel(panel, "Well", fromTop(0, 536, 614, 828), Panel::Well);
    ScrollRect& list = addVerticalList(well, "List", sized(614, 818));
    self.m_scrollView = list.object().add<UIMoreGamesScrollView>();
    self.m_scrollView->setContent(list.content());
    // In the order of the table's layout numbers.
    self.m_scrollView->addItemTemplate({"Game", kCard, UIMoreGamesScrollItem::build});
    // A row asks for its template by layoutIndex, so exchanging these two calls would put the gift
    // on the wrong cards.
    self.m_scrollView->addItemTemplate({"Game", kCard, UIMoreGamesRewardScrollItem::build});
}

} // namespace Glimmerstep
