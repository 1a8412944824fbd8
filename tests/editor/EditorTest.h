#pragma once

#include "editor/FieldEditorScene.h"
#include "editor/grid/FieldEditorField.h"
#include "tests/support/field/BoardText.h"
#include "tests/support/game/GameTest.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Glimmerstep::FieldEditor {

/// The editor, opened as `--editor` opens it, on stage and score folders that are empty and the test's own.
class EditorTest : public GameTest {
protected:
    static constexpr MouseButton Left = MouseButton::Left;
    static constexpr MouseButton Right = MouseButton::Right;
    static constexpr MouseButton Middle = MouseButton::Middle;

    EditorTest();

    static FieldEditorField& grid() { return FieldEditorScene::instance().field(); }
    static BoardText board() { return Glimmerstep::textOf(grid()); }
    std::string status() { return textOf("Status"); }

    /// Selects the palette's block that has this sprite.
    void pick(std::string_view sprite);
    void clickCell(Coord cell, MouseButton button = Left, int times = 1);
    void dragCells(Coord from, Coord to, MouseButton button = Left);
    void clickOn(std::string_view name, MouseButton button = Left, int times = 1);
    /// The mission slot that is shown at this place, from the left.
    Object& missionSlot(int place);
    void clickMission(int place, MouseButton button = Left, int times = 1);
    /// Replaces a field's text from the keyboard.
    void fillIn(std::string_view field, std::string text);

    void saveAs(std::string name);
    /// Picks the file from the list.
    void load(std::string_view name);
    /// Writes a stage of that board on which red drops, and loads it.
    void loadBoard(const BoardText& board);

    std::filesystem::path stageFile(std::string_view name) const;
    std::filesystem::path scoreFile(std::string_view name) const;
    static std::string bytesOf(const std::filesystem::path& file);
    static void write(const std::filesystem::path& file, std::string_view bytes);

    const Testing::TempFolder content;
};

} // namespace Glimmerstep::FieldEditor
