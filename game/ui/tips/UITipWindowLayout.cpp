/*
 * Builds the tip window as two books of pages, one for each tab. Tips are numbered straight
 * through both books, and that number gives the strings and the picture of a page. The books are
 * built before the tabs, because each tab item takes its book as an argument.
 */
#include "game/data/StringHelper.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/ui/WindowCreateData.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/tips/UITipWindow.h"

#include <fmt/format.h>

namespace Glimmerstep {

using namespace Kit;

namespace {

enum class eTipString {
    Tips = 1600,
    Club = 1601,
    Puzzle = 1602,
    /// Each tip has a heading and then a text; the others follow in order.
    FirstHeading = 1610,
};

// The counts assume that the enumerators start at zero without gaps and that Deco and StageClear
// come last.
constexpr int kClubTips = static_cast<int>(eTipClicker::Deco) + 1;
constexpr int kPuzzleTips = static_cast<int>(eTipPuzzle::StageClear) + 1;

void addTip(ScrollRect& pages, int index) {
    // Index 0 uses strings 1610 and 1611 with picture tip1; index 3 uses 1616 and 1617 with tip4.
    const int heading = static_cast<int>(eTipString::FirstHeading) + 2 * index;
    Object& page = addPage(pages, fmt::format("Tip{}", index + 1));
    addLabel(page, "Heading", fromTop(0, 32, 560, 54), Style::Title.gilded(), StringHelper::get(heading));
    addImage(page, "Picture", fromTop(0, 290, 550, 440), fmt::format("tip{}", index + 1));
    addLabel(page, "Words", fromTop(0, 604, 560, 164), Style::Body, StringHelper::get(heading + 1));
}

/// Leafs on by `step` pages, and round from one end of the book to the other.
void addArrow(Object& book, ScrollRect& pages, std::string name, int step, std::string_view icon) {
    const auto leaf = [&pages, step] {
        SoundHelper::click();
        // Adding the page count keeps the left side of the remainder from going negative. With 5
        // pages, back from page 0 gives 4, and on from page 4 gives 0.
        pages.scrollToPage((pages.page() + step + pages.pageCount()) % pages.pageCount());
    };
    // The step also picks the side: -1 puts the arrow at -250 and 1 at 250.
    const Box box = fromBottom(250 * static_cast<float>(step), 72, 76);
    addRoundButton(book, std::move(name), box, Hue::Violet, icon, {pages, leaf});
}

ScrollRect& addBook(Object& book, int firstTip, int tipCount) {
    ScrollRect& pages = addPagedList(book, "Pages", fromTop(0, 514, 604, 708));
    for (int tip = firstTip; tip < firstTip + tipCount; ++tip)
        addTip(pages, tip);
    addArrow(book, pages, "Previous", -1, "arrow_left");
    addArrow(book, pages, "Next", 1, "arrow_right");
    return pages;
}

} // namespace

void UITipWindow::build(Object& root) {
    auto& self = root.add<UITipWindow>();
    Object& panel =
        self.useFrame(addWindowFrame(root, eTipString::Tips, {660, 964}, {self, &UITipWindow::onClickClose}));

    Object& clubBook = addGroup(panel, "ClubTips");
    Object& puzzleBook = addGroup(panel, "PuzzleTips");
    self.m_clickerScrollSnap = addBook(clubBook, 0, kClubTips);
    // The puzzle tips start where the club tips end, so one more club tip shifts the strings and
    // pictures of every puzzle tip.
    self.m_puzzleScrollSnap = addBook(puzzleBook, kClubTips, kPuzzleTips);

    Object& tabs = addRow(panel, "Tabs", fromTop(0, 106, 600, 76));
    self.m_tab = tabs.add<UITab>();
    const TabParts club = addTab(tabs, "ClubTab", sized(270, 76), eTipString::Club);
    club.object.add<UITipTabItem>(eTipType::Clicker, club, clubBook);
    const TabParts puzzle = addTab(tabs, "PuzzleTab", sized(270, 76), eTipString::Puzzle);
    puzzle.object.add<UITipTabItem>(eTipType::Puzzle, puzzle, puzzleBook);
}

} // namespace Glimmerstep
