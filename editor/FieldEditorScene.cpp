/*
 * Runs the stage editor as a scene and keeps its two halves, the grid and the panels, in step.
 * Choosing a block, starting a new stage, saving and loading each go to both halves through this
 * class. On opening it prepares the player, takes up the stage that was handed over, if there is
 * one, and guards against closing with unsaved edits. On leaving it undoes the guard and the
 * screen size.
 */
#include "editor/FieldEditorScene.h"

#include "editor/grid/FieldEditorField.h"
#include "editor/panels/UIFieldEditorScene.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Screen.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"
#include "game/field/stage/StageSerialize.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/scenes/GameSceneManager.h"
#include "game/scenes/StartUp.h"
#include "game/services/ads/GameAdsManager.h"

namespace Glimmerstep::FieldEditor {

namespace {

constexpr float kMusicFadeSeconds = 0.5f;

// Counts layers, not cells: a cell that holds the block in two of its layers adds 2.
int countLayers(const StageSerializeData& data, int tableId) {
    int count = 0;
    for (const StageBlockData& cell : data.stageblocks)
        count += int(std::ranges::count(cell.blockBlockDatas, tableId, &StageBlockBlockData::blockTableId));
    return count;
}

/// What a trial play, which builds the editor anew, must not make the designer lose.
struct KeptAcrossPlay {
    int selectBlockTableId = 0;
};

// Lives as long as the run and not the scene, so the next editor scene finds what the last one
// left.
KeptAcrossPlay& kept() {
    return Runtime::singleton<KeptAcrossPlay>();
}

/// The player of an editor run is thrown away with it, and a designer has no use for adverts or for waiting on hearts.
void prepareTrialPlay() {
    GameAdsManager::Instance().noAds();
    User::Instance().userUserData().IncreaseHeart(UserUserData::MaxHeart());
}

} // namespace

FieldEditorScene& FieldEditorScene::instance() {
    return *Ref(GameSceneManager::Instance().getCurrentScene<FieldEditorScene>());
}

UIFieldEditorScene& FieldEditorScene::ui() const {
    return *getUI<UIFieldEditorScene>();
}

void FieldEditorScene::initialize(bool) {
    // The argument is ignored: the editor always starts without the loading display.
    Scene::initialize(false);
    // When this returns false, nothing below happens, and no close guard is set.
    if (!StartUp::runAll())
        return;
    prepareTrialPlay();
    SoundManager::Instance().stop(SoundType::Bgm, kMusicFadeSeconds);
    m_field->initialize();
    ui().initialize({});
    // Null when the editor was opened without a stage to return to; it then stays with the fresh
    // stage.
    const auto* handOver = GameSceneManager::Instance().findLoadData<FieldEditorLoadSceneData>();
    if (handOver && handOver->stageTableId > 0) {
        ui().controller().load(tables().getStageName(handOver->stageTableId));
        if (kept().selectBlockTableId > 0)
            setSelectBlockTableId(kept().selectBlockTableId);
    }
    // Comes after the load, so that the handed-over stage is the state that later edits are
    // measured against.
    ui().controller().markSaved();
    // The guard always refuses the close itself. If the designer agrees to lose the edits, the
    // callback asks the runtime to quit.
    Runtime::current().setCloseGuard([this] {
        ui().controller().askToDropEdits("Close the editor, and lose the changes that are not saved?",
                                         [] { Runtime::current().requestQuit(); });
        return false;
    });
}

void FieldEditorScene::Dispose() {
    // Has to be read before the field is disposed of.
    kept().selectBlockTableId = m_field->selectBlockTableId();
    // The guard captures `this`, so it must not outlast the scene.
    Runtime::current().setCloseGuard({});
    Scene::Dispose();
    m_field->Dispose();
    screen().setSize(Screen::kPortrait);
}

void FieldEditorScene::onBackWithoutWindow() {
    ui().controller().setActiveLoadScrollView(false);
}

// Grid and palette each keep the choice, so both are told; changing one alone would mark a block
// other than the one placed.
void FieldEditorScene::setSelectBlockTableId(int tableId) {
    m_field->setSelectBlockTableId(tableId);
    ui().selectBlockTableId(tableId);
}

void FieldEditorScene::setNewStage() {
    m_field->setNewStage();
    ui().setNewStage();
}

void FieldEditorScene::setRandomField() {
    const std::vector<int> allowed = ui().allowedDrops();
    // Checked before the grid is touched, so a refusal leaves the stage as it was.
    if (allowed.empty())
        throw StageError("Nothing to fill with: allow at least one block to drop.");
    m_field->setRandomField(allowed);
}

void FieldEditorScene::serialize(StageSerializeData& data) const {
    m_field->serialize(data);
    ui().serialize(data);
    // Must come last, as it reads the cells and missions that the two calls above have written.
    serializeDropStuffBlock(data);
}

// Whatever a collectible's mission asks for beyond those on the grid has to drop in.
void FieldEditorScene::serializeDropStuffBlock(StageSerializeData& data) const {
    for (const BlockRow* row : table<BlockTable>().getSameMakeTypes(eBlockMakeType::Stuff)) {
        const int placed = countLayers(data, row->id);
        for (const MissionBlockData& mission : data.missionBlocks)
            if (mission.m_tableId == row->id && placed < mission.m_count)
                data.dropStuffBlocks.push_back({row->id, mission.m_count - placed});
    }
}

void FieldEditorScene::deserialize(const StageSerializeData& data) {
    m_field->deserialize(data);
    ui().deserialize(data);
}

void registerEditorTemplates(Templates& templates) {
    templates.addScene(eScene::FieldEditor, FieldEditorScene::build);
}

} // namespace Glimmerstep::FieldEditor
