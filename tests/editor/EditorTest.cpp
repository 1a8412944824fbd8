/*
 * Drives the editor as a designer would, by clicks, drags and keys on what the screen shows. The
 * constructor starts it on the test's own content folder; the helpers then find an object by name,
 * cell or place, take its screen point and press there. Boards are written to disk as stage files
 * first and then loaded through the list.
 */
#include "tests/editor/EditorTest.h"

#include "app/Game.h"
#include "editor/panels/UIFieldEditorMissionBlockScrollView.h"
#include "engine/ui/InputField.h"
#include "game/foundation/GameConstants.h"
#include "platform/Files.h"

#include <fmt/format.h>

namespace Glimmerstep::FieldEditor {

// The base class is told not to boot a game, since the stage folders have to be redirected before
// startGame opens the editor.
EditorTest::EditorTest() : GameTest(Player::NotBooted) {
    logEverything();
    GameConstants::useStagesOf(content.path());
    Glimmerstep::startGame(eScene::FieldEditor);
    waitForScene(eScene::FieldEditor);
    stepFrames();
}

void EditorTest::pick(std::string_view sprite) {
    press(fmt::format("Palette/{}", sprite));
}

void EditorTest::clickCell(Coord cell, MouseButton button, int times) {
    for (int i = 0; i < times; ++i)
        click(screenPointOf(grid().getBlock(cell)->object()), button);
}

void EditorTest::dragCells(Coord from, Coord to, MouseButton button) {
    // Along a row of nine cells, a way of 8 cells in 20 frames moves the pointer by 0.4 of a cell
    // each time.
    constexpr int kFramesToMissNoCell = 20;
    drag(screenPointOf(grid().getBlock(from)->object()), screenPointOf(grid().getBlock(to)->object()),
         kFramesToMissNoCell, button);
}

void EditorTest::clickOn(std::string_view name, MouseButton button, int times) {
    for (int i = 0; i < times; ++i)
        click(screenPointOf(object(name)), button);
}

Object& EditorTest::missionSlot(int place) {
    return object("Missions").getAllInChildren<UIFieldEditorMissionBlockScrollItem>().at(place)->object();
}

void EditorTest::clickMission(int place, MouseButton button, int times) {
    for (int i = 0; i < times; ++i)
        click(screenPointOf(missionSlot(place)), button);
}

void EditorTest::fillIn(std::string_view field, std::string text) {
    const std::string path = fmt::format("Controls/{}", field);
    press(path);
    // Counts bytes, not letters: a letter beyond ASCII gets several presses, and those left over
    // meet an empty field.
    for (std::size_t left = object(path).get<InputField>()->text().size(); left > 0; --left)
        pressKey(Key::Backspace);
    type(std::move(text));
}

void EditorTest::saveAs(std::string name) {
    fillIn("Name", std::move(name));
    press("Buttons/Save");
}

void EditorTest::load(std::string_view name) {
    press("Buttons/Load");
    press(fmt::format("Files/{}", name));
}

void EditorTest::loadBoard(const BoardText& board) {
    StageSerializeData stage = stageOf(board);
    stage.filename = "Board";
    stage.fieldScores = {1, 2, 3};
    stage.fieldLimitBlock = {{blockIdOf("R")}};
    write(stageFile(stage.filename), Json::write(stage));
    load(stage.filename);
}

std::filesystem::path EditorTest::stageFile(std::string_view name) const {
    return content / fmt::format("stages/{}.txt", name);
}

std::filesystem::path EditorTest::scoreFile(std::string_view name) const {
    return content / fmt::format("scores/{}_Score.txt", name);
}

std::string EditorTest::bytesOf(const std::filesystem::path& file) {
    // A missing file gives a text with its path, so a failed comparison says which file was not
    // there.
    return Platform::readFile(file).value_or("no file " + file.string());
}

void EditorTest::write(const std::filesystem::path& file, std::string_view bytes) {
    ASSERT_FALSE(Platform::writeFileAtomically(file, bytes));
}

} // namespace Glimmerstep::FieldEditor
