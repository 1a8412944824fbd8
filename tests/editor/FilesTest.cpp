/*
 * Tests how the editor saves, loads, lists and converts stages, by working its controls and
 * comparing the files on disk with what was shown. A stage is kept as two files, one under stages
 * and one under scores, and both folders start out empty. A question appears in a message window,
 * so tests wait for it, or run on for a while before they hold that none has come.
 */
#include "platform/Files.h"

#include "editor/FieldEditorStageSerialize.h"
#include "editor/panels/UIFieldEditorLoadScrollView.h"
#include "editor/panels/UIFieldEditorScene.h"
#include "engine/ui/InputField.h"
#include "game/data/tables/GameTableManager.h"
#include "game/field/stage/StageSerialize.h"
#include "tests/editor/EditorTest.h"

#include <fmt/format.h>
#include <unicode/utf8.h>

namespace Glimmerstep::FieldEditor {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using EditorFilesTest = EditorTest;

TEST_F(EditorFilesTest, EveryShippedStageIsSavedAsItWasLoaded) {
    const std::vector<fs::path> shipped = Platform::listFiles(builtResourceFolder() / "Stage");
    ASSERT_FALSE(shipped.empty());
    for (const fs::path& file : shipped) {
        const std::string name = file.stem();
        // With no file of the test's own, the shipped one is read.
        FieldEditorScene::instance().ui().controller().load(name);
        press("Save");
        // Compared as a bool, so a failure prints the name and the status instead of two whole
        // files.
        EXPECT_TRUE(bytesOf(stageFile(name)) == bytesOf(file)) << name << ": " << status();
        EXPECT_EQ(bytesOf(scoreFile(name)), bytesOf(builtResourceFolder() / "StageScore" / scoreFile(name).filename()));
    }
}

TEST_F(EditorFilesTest, MissionsAreSavedAndLoadedInTheOrderShown) {
    loadBoard({"rec rec S"});
    pick("slime");
    clickMission(0, Left, 4);
    pick("record");
    clickMission(1, Left, 6);
    clickMission(1, Right);
    clickMission(2);
    clickMission(2, Right);
    clickMission(3, Left, 2);
    press(*missionSlot(3).find("Clear"));
    // The record stands second, behind the slime. Earlier brings it to the front, a further
    // Earlier on the first slot changes nothing, and Later then moves the slime from the second
    // slot to the third.
    press(*missionSlot(1).find("Earlier"));
    press(*missionSlot(0).find("Earlier"));
    press(*missionSlot(1).find("Later"));
    saveAs("Missions");

    const StageSerializeData saved = StageSerialize::requireData("Missions");
    const auto unused = FieldsAre(0, -1, 0);
    // Six clicks and one right click leave the record at 5; the slime ends at 1, as many as stand
    // on the board. Slots emptied by a right click or by Clear are saved as unused, so the others
    // keep their places.
    EXPECT_THAT(saved.missionBlocks, ElementsAre(FieldsAre(170, 29, 5), unused, FieldsAre(150, 26, 1), unused));
    // Of the 5 records asked for, 2 lie on the board, which leaves 3 to drop.
    EXPECT_THAT(saved.dropStuffBlocks, ElementsAre(FieldsAre(170, 3)));

    // The order is changed without saving, hence the question at the load; the same bytes after
    // the next save show that the order came from the file.
    press(*missionSlot(0).find("Later"));
    load("Missions");
    answerMessage("Yes");
    press("Save");
    EXPECT_EQ(bytesOf(stageFile("Missions")), Json::write(saved));
}

TEST_F(EditorFilesTest, ASaveThatIsRefusedSaysWhyAndWritesNothing) {
    struct Case {
        const char *field, *bad, *good, *reason;
    };
    const std::string lettersOfTooLongAName(300, 'a');
    fillIn("Name", "Mine");
    fillIn("Moves", "20");
    // One field is wrong at a time and is put back to its good value afterwards, so a refusal has
    // a single cause. 99999999999 is made of digits but lies beyond a 32-bit int, and 1.5 is a
    // number but no whole one.
    for (const auto& [field, bad, good, reason] : {
             Case{"Name", "", "Mine", "Give the stage a name"},
             Case{"Name", "   ", "Mine", "Give the stage a name"},
             Case{"Name", ".", "Mine", "may not begin with a dot"},
             Case{"Name", ".Mine", "Mine", "may not begin with a dot"},
             Case{"Name", "../Mine", "Mine", "may not begin with a dot"},
             Case{"Name", "a\\b", "Mine", "may not hold"},
             Case{"Name", "a/b", "Mine", "may not hold"},
             Case{"Name", "a\tb", "Mine", "may not hold"},
             Case{"Name", lettersOfTooLongAName.c_str(), "Mine", "at most 24 letters"},
             Case{"Moves", "", "20", "Moves"},
             Case{"Moves", "99999999999", "20", "Moves"},
             Case{"Star 2", "1.5", "", "Star 2"},
             Case{"Target score", "lots", "", "Target score"},
         }) {
        fillIn(field, bad);
        press("Save");
        EXPECT_THAT(status(), HasSubstr(reason));
        // The content folder itself is still empty, so a refused save has not even made the stages
        // or scores folder.
        EXPECT_TRUE(fs::is_empty(content.path())) << bad;
        fillIn(field, good);
    }
    press("Save");
    EXPECT_EQ(bytesOf(scoreFile("Mine")), R"({"targetScore":0,"fieldScores":[0,0,0]})");
    const std::string longest(FieldEditorStageSerialize::kLongestName, 'a');
    saveAs(longest);
    EXPECT_TRUE(fs::exists(stageFile(longest)));
}

TEST_F(EditorFilesTest, SavingOverAnotherStageAsksFirstAndSavingTheStageShownDoesNot) {
    write(stageFile("Theirs"), "their stage");
    // Scores has a score file but no stage file; that alone is enough to ask, as the save would
    // replace it.
    write(scoreFile("Scores"), "their scores");
    fillIn("Moves", "20");
    for (const char* name : {"Theirs", "Scores"}) {
        saveAs(name);
        EXPECT_EQ(awaitMessage(), fmt::format("Another stage is saved as {}. Replace it with this one?", name));
        answerMessage("No");
    }
    EXPECT_EQ(bytesOf(stageFile("Theirs")), "their stage");
    EXPECT_EQ(bytesOf(scoreFile("Scores")), "their scores");
    EXPECT_FALSE(fs::exists(stageFile("Scores")));

    saveAs("Theirs");
    awaitMessage();
    answerMessage("Yes");
    EXPECT_THAT(bytesOf(stageFile("Theirs")), HasSubstr(R"("moveCount":20)"));
    fillIn("Moves", "21");
    press("Save");
    runFor(1);
    EXPECT_FALSE(isWindowOpen(eWindow::Message)) << "the stage shown is saved over without a word";
    EXPECT_THAT(bytesOf(stageFile("Theirs")), HasSubstr(R"("moveCount":21)"));

    load("Theirs");
    saveAs("Mine");
    runFor(1);
    EXPECT_FALSE(isWindowOpen(eWindow::Message)) << "a name that no stage has";
    load("Mine");
    // Mine is the stage shown now, so Theirs counts as another one again, although this editor
    // wrote it.
    fillIn("Name", "Theirs");
    press("Save");
    EXPECT_EQ(awaitMessage(), "Another stage is saved as Theirs. Replace it with this one?");
}

// A save that would be refused says why at once, without asking first whether it may replace another stage, and leaves
// the fields as the designer typed them.
TEST_F(EditorFilesTest, ASaveThatWouldBeRefusedAsksNothingAndLeavesTheFieldsAsTyped) {
    write(stageFile("Theirs"), "their stage");
    // The name is taken and Moves is empty: both a question and a refusal would be due, and the
    // refusal has to come first.
    fillIn("Name", "Theirs");
    press("Save");
    runFor(1);
    EXPECT_FALSE(isWindowOpen(eWindow::Message));
    EXPECT_THAT(status(), HasSubstr("Moves needs a whole number"));

    fillIn("Moves", "20");
    pick("warp");
    clickCell({0, 0});
    // A block that falls into the lower warp comes out of the upper one and falls into the lower
    // one again.
    clickCell({0, 1}, Left, 3);
    press("Save");
    runFor(1);
    EXPECT_FALSE(isWindowOpen(eWindow::Message));
    EXPECT_THAT(status(), HasSubstr("go round for ever"));
    // A save that goes through stores empty scores as 0; a refused one must not write these zeros
    // into the fields.
    for (const char* field : {"Target score", "Star 1", "Star 2", "Star 3"})
        EXPECT_EQ(textOf(fmt::format("Controls/{}", field)), "") << field;
    EXPECT_EQ(bytesOf(stageFile("Theirs")), "their stage");
}

TEST_F(EditorFilesTest, NewEmptiesEveryField) {
    for (const char* field : {"Name", "Moves", "Target score", "Star 1", "Star 2", "Star 3"})
        fillIn(field, "7");
    press("Buttons/New");
    awaitMessage();
    answerMessage("Yes");
    for (const char* field : {"Name", "Moves", "Target score", "Star 1", "Star 2", "Star 3"})
        EXPECT_EQ(object(fmt::format("Controls/{}", field)).get<InputField>()->text(), "") << field;
    press("Controls/Target score");
    type("5000");
    EXPECT_EQ(object("Controls/Target score").get<InputField>()->text(), "5000");
}

TEST_F(EditorFilesTest, WarpsThatWouldPassFallingBlocksRoundAreNotSaved) {
    fillIn("Moves", "20");
    pick("warp");
    clickCell({0, 0});
    clickCell({0, 1}, Left, 3); // A drop-out warp, over its partner.
    saveAs("Mine");
    EXPECT_THAT(status(), HasSubstr("go round for ever through the warps of pair 1"));
    EXPECT_TRUE(fs::is_empty(content.path()));
}

TEST_F(EditorFilesTest, AFailedWriteIsShownAndLeavesTheStageFileAsItWas) {
    fillIn("Moves", "20");
    saveAs("Mine");
    const std::string saved = bytesOf(stageFile("Mine"));
    // A save writes a stage file and a score file. With a plain file where the scores folder was,
    // the score file cannot be written, so the stage file must stay or be put back: Mine with its
    // 20 moves, and Other not there at all.
    fs::remove_all(content / "scores");
    write(content / "scores", "a file in the folder's place");
    fillIn("Moves", "21");
    for (const char* name : {"Mine", "Other"}) {
        saveAs(name);
        EXPECT_THAT(status(), HasSubstr("Did not save"));
    }
    EXPECT_EQ(bytesOf(stageFile("Mine")), saved);
    EXPECT_FALSE(fs::exists(stageFile("Other")));
}

TEST_F(EditorFilesTest, AFileWithMoreMissionsOrFewerStarsThanShownIsLoadedAsFarAsItGoes) {
    StageSerializeData odd = stageOf(BoardText{"R G B"});
    odd.filename = "Odd";
    odd.fieldScores = {5, 6};
    odd.fieldLimitBlock = {{blockIdOf("R")}};
    for (const char* block : {"R", "G", "B", "Y", "P"})
        odd.missionBlocks.push_back(MissionBlockData{
            .m_tableId = blockIdOf(block), .m_type = tableRow<BlockRow>(blockIdOf(block))->type, .m_count = 3});
    write(stageFile("Odd"), Json::write(odd));
    load("Odd");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("count over"), HasSubstr("count over")));
    EXPECT_EQ(textOf("Controls/Star 3"), "0");

    press("Save");
    const StageSerializeData saved = StageSerialize::requireData("Odd");
    // The save fills the missing third star with 0 and drops the fifth mission, for which there is
    // no slot; the first four keep their order.
    EXPECT_EQ(saved.fieldScores, (std::vector{5, 6, 0}));
    ASSERT_EQ(saved.missionBlocks.size(), 4u);
    for (std::size_t i = 0; i < saved.missionBlocks.size(); ++i)
        EXPECT_EQ(saved.missionBlocks[i].m_tableId, odd.missionBlocks[i].m_tableId);
}

TEST_F(EditorFilesTest, AFileThatCannotBeLoadedLeavesTheGridAlone) {
    loadBoard({"R G", "# B"});
    // The sizes are wrong at both ends, with 10 rows above the range and 0 columns below it. One
    // by one is a legal size, but its cell is not listed. A lone brace is no JSON, and there the
    // message need only name the file.
    for (const auto& [bytes, reason] : {std::pair(R"({"rowCount":10,"colCount":9})", "outside 1 to 9"),
                                        {R"({"rowCount":9,"colCount":0})", "outside 1 to 9"},
                                        {R"({"rowCount":1,"colCount":1})", "has 1 cell, and the file lists 0"},
                                        {"{", "Broken"}}) {
        write(stageFile("Broken"), bytes);
        load("Broken");
        EXPECT_THAT(status(), HasSubstr(reason));
        EXPECT_THAT(board(), ElementsAre("R G", "# B"));
    }
}

TEST_F(EditorFilesTest, TheListShowsTheShippedStagesHighestFirstThenTheOthersByNameAndClosesOnAPressBesideIt) {
    for (const char* name : {"a_2", "notes", "b_10.old", "Stage9", "Stage10", "z_1", "Z_x", "Stage2"})
        write(stageFile(name), "");
    write(content / "stages/a_2.txt.meta", "");
    write(content / "stages/Notes.md", "");
    press("Load");
    std::vector<std::string> names;
    for (const auto* item : object("Files").getAllInChildren<UIFieldEditorLoadScrollItem>())
        names.push_back(item->object().name());
    // Shipped stages go by number, 10, 9, 2, where text order downwards would give 9, 2, 10. The
    // others go by name without regard to case: by bytes, Z_x would come before a_2. Only the .txt
    // ending is taken off, so b_10.old keeps its dot, and the .meta and .md files are left out.
    EXPECT_THAT(names, ElementsAre("Stage10", "Stage9", "Stage2", "a_2", "b_10.old", "notes", "z_1", "Z_x"));

    click({20, 20});
    EXPECT_FALSE(isShown("Files"));
    press("Load");
    press("LoadList/Panel/Close");
    EXPECT_FALSE(isShown("Files"));
}

// A long name, and one of wide letters, stays inside its button and off its neighbours, and the stage's ribbon; a name
// is cut between its letters, never within one.
TEST_F(EditorFilesTest, ALongNameIsShrunkOrCutToFitItsButton) {
    const std::string wide(FieldEditorStageSerialize::kLongestName, 'W');
    const std::string narrow = "abcdefghijklmnopqrstuvwx";
    std::string accented;
    // This letter takes two bytes in UTF-8, so 24 of them make 48 bytes, and a cut at an odd byte
    // would split one.
    for (std::size_t letter = 0; letter < FieldEditorStageSerialize::kLongestName; ++letter)
        accented += "\u0174";
    const std::vector<std::string> names{wide, narrow, accented, "Mine"};
    for (const std::string& name : names) {
        StageSerializeData stage = stageOf(BoardText{"R"});
        stage.filename = name;
        stage.fieldLimitBlock = {{blockIdOf("R")}};
        stage.fieldScores = {1, 2, 3};
        write(stageFile(name), Json::write(stage));
    }
    press("Load");
    for (const std::string& name : names) {
        const Text& words = *object(fmt::format("Files/{}", name)).getAllInChildren<Text>().front();
        EXPECT_FALSE(words.overflows()) << name;
        const std::string kept = words.text().substr(0, words.text().size() - std::string_view("\u2026").size());
        // A cut name is a beginning of the whole one plus an ellipsis. The first byte left out
        // must not be a trail byte: after 5 bytes of the accented name, the next is the second
        // half of the third letter.
        EXPECT_TRUE(words.text() == name ||
                    (words.text().ends_with("\u2026") && name.starts_with(kept) && !U8_IS_TRAIL(name[kept.size()])))
            << words.text();
    }
    EXPECT_NE(textOf(fmt::format("Files/{}", accented)), accented);
    EXPECT_EQ(textOf(fmt::format("Files/Mine")), "Mine");
    EXPECT_NE(textOf(fmt::format("Files/{}", wide)), wide);
    screenshot("editor-load-long-names");
    press(fmt::format("Files/{}", wide));
    EXPECT_EQ(status(), fmt::format("Loaded {}.", wide)) << "the whole name is loaded";
    EXPECT_FALSE(object("StageName").getAllInChildren<Text>().front()->overflows());
}

// Escape is the back key, as in the game: it puts the list away and answers no to a question.
TEST_F(EditorFilesTest, EscapeClosesTheListAndAnswersNo) {
    write(stageFile("Mine"), "");
    press("Load");
    pressKey(Key::Back);
    EXPECT_FALSE(isShown("Files"));

    fillIn("Moves", "3");
    press("Buttons/New");
    awaitMessage();
    pressKey(Key::Back);
    runFor(1);
    EXPECT_FALSE(isWindowOpen(eWindow::Message));
    EXPECT_EQ(textOf("Controls/Moves"), "3");
}

TEST_F(EditorFilesTest, ConversionFillsInEveryKeyOfTheStagesThatTheGameWouldPlayAndListsTheOthers) {
    StageSerializeData stage = stageOf(BoardText{"R G B"});
    stage.fieldLimitBlock = {{blockIdOf("R")}};
    const std::string whole = Json::write(stage);
    std::string terse = whole;
    // erase with a position alone cuts to the end of the text, so this key and whatever follows it
    // are gone, and the added brace closes the object again. The conversion has to bring terse
    // back to whole.
    terse.erase(terse.find(R"(,"dropStuffBlocks":[])"));
    terse += "}";
    const std::string tooLarge = R"({"rowCount": 10, "colCount": 10})";
    write(stageFile("A"), terse);
    write(stageFile("B"), "{");
    // C comes after the unreadable B by name, so it shows that one refusal does not end the
    // conversion.
    write(stageFile("C"), terse);
    write(stageFile("D"), tooLarge);
    write(content / "stages/Notes.md", "# what the stages are for");
    press("Convert");
    EXPECT_EQ(awaitMessage(), "Left as they were, as the game would not play them:\n"
                              "B: its text is not JSON\n"
                              "D: a grid of 10 by 10 is outside 1 to 9");
    answerMessage("Ok");
    EXPECT_EQ(status(), "Converted 2 stage files; refused B, D, which the game would not play; passed over Notes.md, "
                        "which is no stage.");
    EXPECT_TRUE(hasLogged("The conversion left B as it was"));
    EXPECT_EQ(bytesOf(stageFile("A")), whole);
    EXPECT_EQ(bytesOf(stageFile("C")), whole);
    EXPECT_EQ(bytesOf(stageFile("B")), "{");
    EXPECT_EQ(bytesOf(stageFile("D")), tooLarge);
    EXPECT_EQ(bytesOf(content / "stages/Notes.md"), "# what the stages are for");

    fs::remove(stageFile("B"));
    fs::remove(stageFile("D"));
    // With Notes.md there are now four files that are no stages. The status names three and counts
    // the rest, hence 1 more; with B and D gone, nothing is refused and no message opens.
    for (const char* other : {"b.json", "c", "d.png"})
        write(content / "stages" / other, "");
    press("Convert");
    runFor(1);
    EXPECT_FALSE(isWindowOpen(eWindow::Message));
    EXPECT_THAT(status(), HasSubstr("and 1 more, which are no stages."));
}

} // namespace
} // namespace Glimmerstep::FieldEditor
