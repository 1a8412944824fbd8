/*
 * Builds the object trees of the shop's rows and windows and stores the parts that the classes
 * later fill in. A row's build function is handed to its list as a template, while a window's
 * build function makes the frame, a well and the lists inside it. Text and pictures that depend on
 * table data are left for initialize. The lobby shop and the single goods windows share the same
 * gold and heart list helpers.
 */
#include "game/data/eString.h"
#include "game/foundation/Names.h"
#include "game/lobby/shop/ClubOffers.h"
#include "game/lobby/shop/GoldOffers.h"
#include "game/lobby/shop/HeartOffers.h"
#include "game/lobby/shop/UIGoodsWindow.h"
#include "game/lobby/shop/UILobbyShopWindow.h"
#include "game/ui/UIStageWindowGoods.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/shop/eShopString.h"

namespace Glimmerstep {

using namespace Kit;

namespace {

/// A line of a row's words, which begins `indent` to the right of the picture.
constexpr Box line(float y, float height, float indent = 0) {
    // The box is placed by its centre, so an indent moves the centre by half and narrows the width
    // by the whole, which keeps the right edge fixed. With an indent of 32 the centre is 140 + 296
    // / 2 = 288 and the width 232, so the line runs from 172 to 404; with none it runs from 140 to
    // 404.
    constexpr float kLeft = 140;
    constexpr float kWidth = 264;
    return fromLeft(kLeft + (kWidth + indent) / 2, y, kWidth - indent, height);
}

Text& addAmount(Object& row, eString goods, const Lettering& style) {
    addLabel(row, "Goods", line(34, 32), Style::Note.sized(23).left(), goods);
    return addLabel(row, "Amount", line(-12, 58), style.left());
}

UIScrollView& addGoldList(Object& well) {
    return UIShopScrollView::add<UIGoldWindowScrollView>(well, "GoldList", UIGoldWindowScrollItem::build);
}

UIScrollView& addHeartList(Object& well) {
    return UIShopScrollView::add<UIHeartWindowScrollView>(well, "HeartList", UIHeartWindowScrollItem::build);
}

} // namespace

void UIGoldWindowScrollItem::build(Object& root) {
    auto& self = root.add<UIGoldWindowScrollItem>();
    self.buildRow();
    self.m_itemCount = addAmount(root, eString::Gold, Style::Score);
}

void UIHeartWindowScrollItem::build(Object& root) {
    auto& self = root.add<UIHeartWindowScrollItem>();
    self.buildRow();
    self.m_itemCount = addAmount(root, eString::Heart, Lettering(40).tinted(Hue::Pink));
}

void UILobbyShopScrollItem::buildClubRow() {
    buildRow();
    // The number is 28 wide around 154 and so ends at 168; the club's name has an indent of 32 and
    // begins at 172, just after it.
    m_imgClubNumber = addIcon(object(), "ClubNumber", fromLeft(154, 42, 28));
    m_textClubName = addLabel(object(), "Club", line(42, 28, 32), Style::Caption.left());
    m_textName = addLabel(object(), "Name", line(7, 42), Style::Heading.left());
    m_textDetail = addLabel(object(), "Detail", line(-33, 40), Style::Accent.left());
}

void UILobbyShopDancerScrollItem::build(Object& root) {
    auto& self = root.add<UILobbyShopDancerScrollItem>();
    self.buildClubRow();
    // The icon and the rate share a group, so both can be shown or hidden with one call. They lie
    // at the same height as the detail text, -33, so the two are not meant to be read together.
    self.m_income = addGroup(root, "Income");
    addIcon(*self.m_income, "Icon", fromLeft(156, -33, 32), eSprite::IconGold);
    self.m_textGoldPerSec = addLabel(*self.m_income, "Rate", line(-33, 36, 36), Style::Gold.sized(24).left());
}

void UILobbyShopDecoScrollItem::build(Object& root) {
    root.add<UILobbyShopDecoScrollItem>().buildClubRow();
}

void UILobbyShopGoldBoxScrollItem::build(Object& root) {
    auto& self = root.add<UILobbyShopGoldBoxScrollItem>();
    self.buildClubRow();
    // This text is the same for every row, so it is set once here and not from table data.
    self.m_textName->setText(Words(eShopString::Capacity).text);
}

void UILobbyShopWindow::build(Object& root) {
    auto& self = root.add<UILobbyShopWindow>();
    Object& panel = self.useFrame(
        addWindowFrame(root, eShopString::Shop, kLargestWindow, {self, &UILobbyShopWindow::onClickClose}));
    Object& well = addPanel(panel, "Well", fromTop(0, 614, 624, 872), Panel::Well);
    // Five tabs of 120 take 600 of the 630, which leaves 30 for the gaps; a sixth would not fit at
    // this width.
    Object& tabs = addRow(panel, "Tabs", fromTop(0, 116, 630, 100), 6);
    self.m_shopTab = tabs.add<UITab>();

    // Makes the tab's object and the item that ties it to its list, and keeps the item in
    // m_tabItems so that the window can refresh its mark. A tab without a mark rule, such as gold
    // or hearts, never shows the mark.
    const auto addShopTab = [&](eShopTab id, std::string name, Words title, std::string_view icon, UIScrollView& list,
                                UILobbyShopTabItem::MarkRule markRule = nullptr) -> Object& {
        const TabParts parts = addTab(tabs, std::move(name), sized(120, 100), std::move(title), icon);
        self.m_tabItems.emplace_back(parts.object.add<UILobbyShopTabItem>(id, parts, list, markRule));
        return parts.object;
    };
    using Dancers = UILobbyShopDancerScrollView;
    using Decos = UILobbyShopDecoScrollView;
    using Boxes = UILobbyShopGoldBoxScrollView;
    // All the lists lie in the same well, one over another, and the tab items show or hide them.
    auto& dancers = UIShopScrollView::add<Dancers>(well, "DancerList", UILobbyShopDancerScrollItem::build);
    auto& decos = UIShopScrollView::add<Decos>(well, "DecoList", UILobbyShopDecoScrollItem::build);
    auto& boxes = UIShopScrollView::add<Boxes>(well, "GoldBoxList", UILobbyShopGoldBoxScrollItem::build);
    addShopTab(eShopTab::Dancer, "DancerTab", eShopString::Dancers, "icon_dancer", dancers, Dancers::hasAffordable);
    addShopTab(eShopTab::Deco, "DecoTab", eShopString::Decorations, "icon_deco", decos, Decos::hasAffordable)
        .setTag("TutorialDecoTab");
    addShopTab(eShopTab::GoldBox, "GoldBoxTab", eShopString::GoldBox, "goldbox2", boxes, Boxes::hasAffordable);
    addShopTab(eShopTab::Gold, "GoldTab", eString::Gold, eSprite::IconGold, addGoldList(well));
    addShopTab(eShopTab::Heart, "HeartTab", eString::Heart, eSprite::IconHeart, addHeartList(well));
}

Object& UIGoodsWindow::buildFrame(eCountType goods) {
    // Only gold is tested for, so any other goods would get the heart title.
    const bool isGold = goods == eCountType::Gold;
    Object& panel = useFrame(addWindowFrame(object(), isGold ? eString::Gold : eString::Heart, {680, 706},
                                            {*this, &UIGoodsWindow::onClickClose}));
    // The wallet hangs on the window's own object and not on the panel, so it can be switched on
    // or off apart from the frame.
    m_uiWindowGoods = UIStageWindowGoods::buildOverTopBar(object(), "Wallet", goods).object();
    return addPanel(panel, "Well", fromTop(0, 372, 624, 612), Panel::Well);
}

void UIGoodsWindow::buildGold(Object& root) {
    auto& self = root.add<UIGoodsWindow>();
    self.m_scrollView = addGoldList(self.buildFrame(eCountType::Gold));
}

void UIGoodsWindow::buildHeart(Object& root) {
    auto& self = root.add<UIGoodsWindow>();
    self.m_scrollView = addHeartList(self.buildFrame(eCountType::Heart));
}

} // namespace Glimmerstep
