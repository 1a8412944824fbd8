/*
 * Connects the editor's buttons and text fields to the scene, the stage files and the game. It
 * remembers the editor's state, the opening and the file name as of the last save, load or new
 * stage; these decide whether changes would be lost, what play warns of and which file counts as
 * the stage's own. Actions that drop edits pass through one question, which is skipped when
 * nothing has changed. A `StageError` from loading, saving or filling ends up on the status line.
 */
#include "editor/panels/UIFieldEditorController.h"

#include "editor/DataConvert.h"
#include "editor/FieldEditorScene.h"
#include "editor/FieldEditorStageSerialize.h"
#include "editor/grid/FieldEditorField.h"
#include "editor/panels/CutToFit.h"
#include "editor/panels/UIFieldEditorLoadScrollView.h"
#include "editor/panels/UIFieldEditorScene.h"
#include "framework/core/Console.h"
#include "game/data/tables/GameTableManager.h"
#include "game/field/matching/BlockMatching.h"
#include "game/field/stage/StageOpening.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/messages/WindowMessages.h"
#include "game/scenes/GameSceneManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>

namespace Glimmerstep::FieldEditor {

namespace {

FieldEditorScene& scene() {
    return FieldEditorScene::instance();
}

/// A field's object bears the name that the designer knows it by.
int numberIn(const InputField& field) {
    const std::string& text = field.text();
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number. Empty text and numbers too large for an int set `error`,
    // "12a" stops before the end, and "-3" is read but refused as negative.
    if (error != std::errc() || end != text.data() + text.size() || number < 0)
        throw StageError(fmt::format("Not saved: {} needs a whole number.", field.object().name()));
    return number;
}

// A score may be left empty and counts as 0, while the move count has to be typed.
int numberOrZeroIn(const InputField& field) {
    return field.text().empty() ? 0 : numberIn(field);
}

} // namespace

void UIFieldEditorController::initialize() {
    m_stageName->setText("empty");
    setActiveLoadScrollView(false);
}

void UIFieldEditorController::serialize(StageSerializeData& data) {
    data.moveCount = numberIn(*m_moveCount);
    for (InputField* field : m_fieldScores)
        data.fieldScores.push_back(numberOrZeroIn(*field));
    data.targetScore = numberOrZeroIn(*m_targetScore);
}

void UIFieldEditorController::deserialize(const StageSerializeData& data) {
    showCutToFit(*m_stageName, data.filename);
    m_saveFileName->setText(data.filename);
    m_moveCount->setText(std::to_string(data.moveCount));
    Console::assertThat(data.fieldScores.size() >= m_fieldScores.size(), "count over");
    // Fields for which the stage has no score show 0: with two scores and three fields, the third
    // gets 0.
    for (std::size_t i = 0; i < m_fieldScores.size(); ++i)
        m_fieldScores[i]->setText(std::to_string(i < data.fieldScores.size() ? data.fieldScores[i] : 0));
    m_targetScore->setText(std::to_string(data.targetScore));
}

void UIFieldEditorController::report(const std::function<std::string()>& attempt) {
    try {
        // The text is shown only if `attempt` returns. Exceptions other than `StageError` pass
        // through to the caller.
        showStatus(attempt(), false);
    } catch (const StageError& error) {
        showStatus(error.what(), true);
    }
}

void UIFieldEditorController::setActiveLoadScrollView(bool active) {
    input().endGesture();
    m_loadScrollView->object().setActive(active);
    // The list is initialised each time it opens, not just once.
    if (active)
        m_loadScrollView->initialize({});
}

void UIFieldEditorController::load(const std::string& filename) {
    report([&] {
        // If this throws, the lines after it are skipped, so the saved state and the file name
        // still describe the stage on display.
        FieldEditorStageSerialize().deserialize(filename);
        markSaved();
        m_fileName = filename;
        return fmt::format("Loaded {}.", filename);
    });
}

// Call this only once the board and the fields hold their final contents, since it takes a
// snapshot of both. Any difference found later counts as an unsaved change.
void UIFieldEditorController::markSaved() {
    m_savedState = scene().ui().editState();
    m_savedOpening = describeOpening(scene().field());
}

void UIFieldEditorController::askToDropEdits(std::string question, Action goOn) {
    if (scene().ui().editState() == m_savedState)
        return goOn();
    postMsg<MsgYesNoMessageWindow>(std::move(question), std::move(goOn));
}

// The separators keep different entries apart: a move count of 1 and a score of 23 give "/1/23",
// while 12 and 3 give "/12/3".
std::string UIFieldEditorController::typedFields() const {
    std::string numbers = m_saveFileName->text() + "/" + m_moveCount->text();
    for (const InputField* field : m_fieldScores)
        numbers.append("/").append(field->text());
    return numbers.append("/").append(m_targetScore->text());
}

void UIFieldEditorController::onNewStage() {
    askToDropEdits("Begin a new stage, and lose the changes that are not saved?",
                   guarded(*this, [this] { beginNewStage(); }));
}

void UIFieldEditorController::beginNewStage() {
    scene().setNewStage();
    m_saveFileName->setText("");
    m_moveCount->setText("");
    for (InputField* field : m_fieldScores)
        field->setText("");
    m_targetScore->setText("");
    m_fileName.clear();
    // Comes after the fields are emptied; otherwise the new stage would count as changed from the
    // start.
    markSaved();
    showStatus("A new stage.", false);
}

// Only a save that can happen asks before it replaces another stage.
void UIFieldEditorController::onSave() {
    std::string name = m_saveFileName->text();
    try {
        // A trial run whose result is dropped: it brings up any fault in the name or the stage
        // before a question is asked.
        FieldEditorStageSerialize::compose(name);
    } catch (const StageError& error) {
        return showStatus(error.what(), true);
    }
    // With "a" loaded, saving as "a" or under a free name goes ahead at once, while saving as an
    // existing "b" asks first.
    if (name == m_fileName || !FieldEditorStageSerialize::isNameTaken(name))
        return save(name);
    postMsg<MsgYesNoMessageWindow>(fmt::format("Another stage is saved as {}. Replace it with this one?", name),
                                   guarded(*this, [this, name] { save(name); }));
}

void UIFieldEditorController::save(const std::string& name) {
    report([&] {
        // A throw here leaves the stage unsaved in the editor's eyes too. `markSaved` has to run
        // before the message is made, as it refreshes the opening that the message quotes.
        FieldEditorStageSerialize().serialize(name);
        markSaved();
        m_fileName = name;
        showCutToFit(*m_stageName, name);
        if (!m_savedOpening.empty())
            return fmt::format("Saved {}. {}", name, m_savedOpening);
        return fmt::format("Saved {}", StageSerialize::makeStageFullPath(name).string());
    });
}

void UIFieldEditorController::onRandomField() {
    // Does not call `markSaved`, so a filled grid counts as an unsaved change. `report` sits
    // inside the agreed action because that may run long after this method has returned.
    askToDropEdits("Fill the grid at random, and lose the changes that are not saved?", guarded(*this, [this] {
                       report([] {
                           scene().setRandomField();
                           return "Filled at random.";
                       });
                   }));
}

// Play takes the stage shown as it was saved: the file that it was loaded from or saved to, whatever name is typed.
void UIFieldEditorController::onPlay() {
    // The name is empty from the start of a new stage until its first save.
    if (m_fileName.empty())
        return showStatus("Save the stage before playing it: play takes it as it is saved.", true);
    // Play finds a stage by its row in the table, so a saved file is not enough. An id of 0 or
    // less means that there is no such row.
    const int stageId = tables().getStageIdByName(m_fileName);
    if (stageId <= 0)
        return showStatus(fmt::format("No row of the Stage table names \"{}\".", m_fileName), true);
    // Holds the id by value, as the action may run only when a window is answered.
    const Action play = [stageId] {
        GameSceneManager::Instance().loadScene(eScene::Play,
                                               PlayLoadSceneData{.stageTableId = stageId, .isFromEditor = true}, false);
    };
    // The designer hears first what play would do to the board before the first move.
    const Action playAsItOpens = m_savedOpening.empty() ? play : guarded(*this, [this, play] {
        postMsg<MsgYesNoMessageWindow>(fmt::format("{} Play it so?", m_savedOpening), play);
    });
    // The question about lost edits comes first, then the one about the opening, then the scene
    // change. Without edits or an opening, play starts at once.
    askToDropEdits(fmt::format("Play {} as it was saved, and lose the changes since?", m_fileName), playAsItOpens);
}

void UIFieldEditorController::onModeChange() {
    FieldEditorField& field = scene().field();
    // The button toggles, so the current mode decides the new one, and the label names the mode
    // just entered.
    const bool toBlocks = field.mode() == eFieldEditorMode::BgMode;
    field.setMode(toBlocks ? eFieldEditorMode::BlockMode : eFieldEditorMode::BgMode);
    m_ModeName->setText(toBlocks ? "BlockEditorMode" : "BgEditorMode");
}

void UIFieldEditorController::onCheckMatching() {
    const bool hasMatch = BlockMatching::isAllEnableMatching(scene().field());
    // A ready match is what gets shown as a failure here, so `hasMatch` serves as the flag
    // unchanged.
    showStatus(hasMatch ? "The board has a ready match." : "The board has no ready match.", hasMatch);
}

void UIFieldEditorController::onConvert() {
    const DataConvert::Result result = DataConvert::onConvert();
    // One refused stage is enough to show the summary as a failure. The window then lists the
    // refused ones, each on its own line.
    showStatus(result.summary, !result.refused.empty());
    if (!result.refused.empty())
        postMsg<MsgOKMessageWindow>(
            fmt::format("Left as they were, as the game would not play them:\n{}", fmt::join(result.refused, "\n")));
}

} // namespace Glimmerstep::FieldEditor
