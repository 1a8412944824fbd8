/*
 * Builds the window that sells a club and the statistics window with its rows and decoration
 * sockets. The builders place the parts and store references to them; names, prices and pictures
 * come later from each class's initialize or refresh. Rows are built from a template, one for each
 * club, and sockets are added to a row when its decorations are known.
 */
#include "game/club/eClubString.h"
#include "game/foundation/Names.h"
#include "game/lobby/windows/UIClubWindow.h"
#include "game/lobby/windows/UIStatisticsWindow.h"
#include "game/ui/kit/Kit.h"

namespace Glimmerstep {

using namespace Kit;

void UIClubWindow::build(Object& root) {
    auto& self = root.add<UIClubWindow>();
    Object& panel =
        self.useFrame(addWindowFrame(root, eClubString::NewClub, {600, 720}, {self, &UIClubWindow::onClickClose}));
    // Rays, picture and lock share one centre, so moving one means moving all three.
    addRays(panel, fromTop(0, 196, 300));
    self.m_imgSumnail = addIcon(panel, "Picture", fromTop(0, 196, 230));
    addIcon(panel, "Lock", fromTop(0, 196, 72), "icon_lock");
    self.m_textSubject = addLabel(panel, "Name", fromTop(0, 356, 520, 58), Style::Title);
    self.m_textDescrypt = addLabel(panel, "Story", fromTop(0, 432, 520, 88), Style::Note.sized(24));
    // refresh hides the condition through the label's parent, so the label must stay directly
    // inside this well. If it sat on the panel, the whole panel would vanish for a club with no
    // condition.
    Object& well = addPanel(panel, "Condition", fromTop(0, 524, 530, 68), Panel::Well);
    self.m_textCondition = addLabel(well, "Words", sized(500, 60), Style::Accent.sized(23).wrapped());
    const ButtonParts buy =
        addPriceButton(panel, "Buy", fromBottom(0, 86, 340, 92), eSprite::IconGold, {self, &UIClubWindow::onBuy});
    self.m_btnBuy = buy.button;
    self.m_textBuyCost = buy.label;
}

void UIStatisticsWindowScrollItem::build(Object& root) {
    auto& self = root.add<UIStatisticsWindowScrollItem>();
    addBackground(root, Panel::Card);
    self.m_imgClub = addIcon(root, "Picture", fromLeft(82, 2, 132));
    self.m_clubName = addLabel(root, "Name", fromLeft(266, 58, 200, 44), Style::Heading.left());
    self.m_textTime = addLabel(root, "Income", fromRight(122, 58, 208, 34), Style::Accent.right());
    addIcon(root, "Box", fromLeft(186, 14, 42), "goldbox1");
    self.m_textGold = addLabel(root, "Gold", fromLeft(394, 14, 360, 38), Style::Gold.sized(24).left());
    // Starts empty; initializeDeco adds the sockets. Four of 56 take 224 of the 248, and a fifth
    // would not fit.
    self.m_decoContent = addRow(root, "Decorations", fromLeft(288, -44, 248, 58), 6);
    self.m_textBuff = addLabel(root, "Bonus", fromRight(98, -44, 160, 34), Style::Accent.tinted(Hue::Green).right());
}

UIStatisticsWindowDecoIcon& UIStatisticsWindowDecoIcon::build(Object& parent) {
    Object& socket = addPanel(parent, "Socket", sized(56), Panel::Well);
    auto& self = socket.add<UIStatisticsWindowDecoIcon>();
    // The component sits on the socket but keeps the icon apart, so hiding the icon leaves an
    // empty socket.
    self.m_decoIcon = addIcon(socket, "Icon", sized(48));
    return self;
}

void UIStatisticsWindow::build(Object& root) {
    auto& self = root.add<UIStatisticsWindow>();
    Object& panel = self.useFrame(
        addWindowFrame(root, eClubString::Statistics, {680, 980}, {self, &UIStatisticsWindow::onClickClose}));
    ScrollRect& list =
        addVerticalList(addPanel(panel, "Well", at(0, -22, 624, 876), Panel::Well), "List", sized(624, 866));
    self.m_scrollView = list.object().add<UIStatisticsWindowScrollView>();
    self.m_scrollView->setContent(list.content());
    // The template has to be in place before initialize adds the first club to the list.
    self.m_scrollView->addItemTemplate({"Row", {600, 180}, UIStatisticsWindowScrollItem::build});
}

} // namespace Glimmerstep
