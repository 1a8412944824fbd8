#include "editor/panels/UIFieldEditorLoadScrollView.h"
#include "editor/panels/UIFieldEditorScene.h"
#include "game/field/GameFieldManager.h"
#include "game/play/PlayScene.h"
#include "tests/editor/EditorTest.h"

#include <fmt/format.h>

namespace Glimmerstep::FieldEditor {
namespace {

/// A designer's hand clicks twice where once would do. A click that closes a window, changes the scene or what the
/// editor shows ends its gesture: the second click reaches nothing in what comes next.
class EditorDoubleClickTest : public EditorTest {
protected:
    void doubleClickOn(std::string_view name) {
        ASSERT_TRUE(runUntil([&] { return isShown(name) && canPress(object(name)); })) << name;
        runFor(1);
        doubleClick(screenPointOf(object(name)));
    }

    /// Whether what is shown is what was saved or loaded last.
    static bool isUnchanged() {
        const auto& ui = FieldEditorScene::instance().ui();
        return ui.editState() == ui.controller().savedState();
    }
};

TEST_F(EditorDoubleClickTest, GivingUpATrialPlayLeavesTheEditorAsItWas) {
    loadBoard({"R R G # # # # # #", //
               "G B R # # # # # #"});
    fillIn("Moves", "5");
    fillIn("Target score", "999999");
    saveAs("Stage2");
    pick("block_red");
    press("Buttons/Play");
    if (isWindowOpen(eWindow::Message) || runUntil([] { return isWindowOpen(eWindow::Message); }, 1))
        answerMessage("Yes");
    waitForScene(eScene::Play);
    ASSERT_TRUE(runUntil([] { return PlayScene::current()->isIn(PlayScene::eCase::Run); }));
    runFor(2);
    const auto pointOf = [](Coord cell) {
        return screenPointOf(PlayScene::current()->fieldMgr().getBlock(cell)->object());
    };
    drag(pointOf({2, 0}), pointOf({2, 1})); // Once a move is made, leaving costs a heart, and asks first.
    runFor(3);
    press("Top/Options");
    press("UIOptionWindow/Quit");
    doubleClickOn("UIPlayOutWindow/GiveUp");
    waitForScene(eScene::FieldEditor);
    runFor(1);
    EXPECT_EQ(grid().selectBlockTableId(), blockIdOf("R"));
    EXPECT_TRUE(isUnchanged()) << status();
}

TEST_F(EditorDoubleClickTest, LoadingAStageFromTheListPaintsNothingIntoIt) {
    // Enough files that the stage's button lies over the grid, whose cells are empty.
    StageSerializeData sparse = stageOf(BoardText(9, ". . . . . . . . ."));
    sparse.fieldLimitBlock = {{blockIdOf("R")}};
    sparse.fieldScores = {1, 2, 3};
    for (int number = 1; number <= 24; ++number) {
        sparse.filename = fmt::format("Stage{}", number);
        write(stageFile(sparse.filename), Json::write(sparse));
    }
    pick("block_red");
    press("Buttons/Load");
    runFor(1);
    const Vec2 button = screenPointOf(object("Files/Stage13"));
    const Object* under = nullptr;
    for (const Block* cell : grid().blocks())
        if (glm::distance(screenPointOf(cell->object()), button) < 30)
            under = &cell->object();
    ASSERT_TRUE(under) << "the button of Stage13 lies over no cell";
    doubleClickOn("Files/Stage13");
    runFor(1);
    EXPECT_EQ(status(), "Loaded Stage13.");
    EXPECT_TRUE(std::ranges::all_of(grid().blocks(), &Block::isEmpty));
    EXPECT_TRUE(isUnchanged());
}

TEST_F(EditorDoubleClickTest, LoadOpensTheListAndLeavesItOpen) {
    write(stageFile("Mine"), "");
    doubleClickOn("Buttons/Load");
    runFor(1);
    EXPECT_TRUE(isShown("Files/Mine"));
}

} // namespace
} // namespace Glimmerstep::FieldEditor
