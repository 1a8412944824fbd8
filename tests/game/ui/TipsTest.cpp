/*
 * Opens the tip window at one page and leafs through its two books by drag and arrow, reading the
 * page number from the scroll area of the book in view.
 */
#include "engine/ui/ScrollRect.h"
#include "tests/support/game/ShellTest.h"

namespace Glimmerstep {
namespace {

using TipsTest = ShellTest;

TEST_F(TipsTest, OpensAtTheAskedPageAndLeafsByDragAndArrow) {
    const auto pageOf = [this](std::string book) { return object(book + "/Pages").get<ScrollRect>()->page(); };
    windows().openTutorialWindow(eTipPuzzle::Mission);
    waitForWindow(eWindow::Tip);
    EXPECT_NEAR(screenPointOf(object("Tip11")).x, 360, 1);
    EXPECT_FALSE(isShown("ClubTips"));

    // A drag to the left turns one page on, here to page 7, the last. The first Next below
    // therefore has to wrap round to page 0.
    drag({560, 700}, {160, 700});
    runFor(1);
    EXPECT_EQ(pageOf("PuzzleTips"), 7);
    for (int page = 0; page < 8; ++page) {
        press("PuzzleTips/Next");
        runFor(1);
        EXPECT_EQ(pageOf("PuzzleTips"), page);
        screenshot("tip_puzzle" + std::to_string(page));
    }

    press("ClubTab");
    EXPECT_FALSE(isShown("PuzzleTips"));
    // The first Previous already lands on page 3, the last of this book, and the rest count down
    // to 0.
    for (int page = 3; page >= 0; --page) {
        press("ClubTips/Previous");
        runFor(1);
        EXPECT_EQ(pageOf("ClubTips"), page);
        screenshot("tip_club" + std::to_string(page));
    }
}

} // namespace
} // namespace Glimmerstep
