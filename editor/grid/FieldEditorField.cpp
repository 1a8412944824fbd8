/*
 * Holds the grid under edit, carries it to and from stage data, and keeps the state that its cells
 * share. Single layers leave through `removeLayer`, which keeps the count of warp ids in step with
 * the board, while `Dispose` empties that count together with the grid. The pointer's place is
 * stored late in each frame, so that the events of the next can tell which way it came.
 */
#include "editor/grid/FieldEditorField.h"

#include "editor/grid/FieldEditorBlock.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Object.h"
#include "game/field/RandomPick.h"
#include "game/field/blocks/BlockWarpData.h"
#include "game/field/stage/StageSerializeData.h"

namespace Glimmerstep::FieldEditor {

namespace {

StageBlockBlockData recordOf(const BlockData& layer) {
    const BlockDataCreateData data = layer.exportBlockDataCreateData();
    return {layer.tableId(), data.turnLimit, data.eRotate, data.isFlip, data.warpId};
}

} // namespace

FieldEditorField& FieldEditorField::build(Object& parent) {
    auto& field = parent.addChild("Field").add<FieldEditorField>();
    field.setUp([&field](Object& cell) { FieldEditorBlock::build(cell, field); });
    return field;
}

void FieldEditorField::deserialize(const StageSerializeData& data) {
    // The old grid goes first, with its warp ids; otherwise they would be counted along with those
    // of the loaded warps. The sizes must be set before `initialize`, and the cells must exist
    // before the records are handed out.
    Dispose();
    setRowCount(data.rowCount);
    setColCount(data.colCount);
    initialize();
    for (int index = 0; index < std::ssize(data.stageblocks); ++index)
        getBlock(index)->deserialize(index, data.stageblocks[index]);
    // Applies the mode to the new layers: in `BgMode` they have to be hidden like the ones before
    // them.
    setMode(m_mode);
}

void FieldEditorField::serialize(StageSerializeData& data) const {
    data.rowCount = rowCount();
    data.colCount = colCount();
    for (const Block* cell : blocks()) {
        // Holes get a record too, as `deserialize` matches records to cells by position alone.
        StageBlockData& record = data.stageblocks.emplace_back();
        record.blockBgEmpty = cell->isBgEmpty();
        // A hole keeps its hidden layers in case it is filled again, but they are no part of the stage.
        if (!record.blockBgEmpty)
            for (const BlockData* layer : cell->blockDatas())
                record.blockBlockDatas.push_back(recordOf(*layer));
    }
}

void FieldEditorField::Dispose() {
    FieldManager::Dispose();
    m_warpController.clear();
}

void FieldEditorField::setNewStage() {
    for (Block* cell : blocks()) {
        cell->blockBgData().initialize(false, cell->index());
        clearCell(*cell);
    }
}

void FieldEditorField::setRandomField(const std::vector<int>& allowed) {
    for (Block* cell : blocks()) {
        BlockData* top = cell->getBlockData();
        // Passes over holes and cells whose top layer is no random drop. An empty cell has no top
        // and is filled.
        if (cell->isBgEmpty() || (top && !top->isRandomDrop()))
            continue;
        // Only the top layer is replaced. It goes through `removeLayer` before the new one is
        // loaded.
        if (top)
            removeLayer(*top);
        cell->loadBlockData(pickAtRandom(allowed));
    }
    setMode(m_mode);
}

void FieldEditorField::setMode(eFieldEditorMode mode) {
    m_mode = mode;
    setActiveBlocks(mode == eFieldEditorMode::BlockMode);
    if (mode == eFieldEditorMode::BlockMode)
        checkBlockByBlockMode();
}

void FieldEditorField::setActiveBlocks(bool active) {
    for (const Block* cell : blocks())
        for (BlockData* layer : cell->blockDatas())
            layer->object().setActive(active);
}

void FieldEditorField::checkBlockByBlockMode() {
    for (Block* cell : blocks())
        if (cell->isBgEmpty())
            clearCell(*cell);
}

bool FieldEditorField::isStroking(MouseButton button) const {
    // The flag alone is not enough: it can outlast the button until the end of the frame.
    return m_strokes[std::size_t(button)] && input().isDown(button);
}

void FieldEditorField::onLateFrame() {
    // Also runs on creation, so the first drag starts from a real position.
    m_lastPointer = input().pointerPosition();
    // The cell that began a stroke hears of its end, unless it has gone meanwhile.
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
        if (!input().isDown(button))
            endStroke(button);
}

// Samples the straight path about every 4 points. A move of 40 points makes 10 steps, of which 1
// to 9 are tested; the ends are left out. A move under 8 points tests nothing, and with 0 steps
// the division is never reached.
std::vector<FieldEditorBlock*> FieldEditorField::cellsPassedOver(Vec2 to, const FieldEditorBlock& target) const {
    constexpr float kStepPoints = 4;
    const auto cellAt = [this](Vec2 point) {
        const Object* hit = hitTest(point);
        // The hit may be a child of the cell, so the search goes up through its parents.
        FieldEditorBlock* cell = hit ? hit->getInParents<FieldEditorBlock>() : nullptr;
        return cell && cell->object().isDescendantOf(object()) ? cell : nullptr;
    };
    const FieldEditorBlock* from = cellAt(m_lastPointer);
    const int steps = int(glm::distance(m_lastPointer, to) / kStepPoints);
    std::vector<FieldEditorBlock*> cells;
    for (int step = 1; step < steps; ++step) {
        FieldEditorBlock* cell = cellAt(glm::mix(m_lastPointer, to, float(step) / float(steps)));
        // Drops the cell where the pointer was last, the target, and repeats from samples that
        // fall in the same cell.
        if (cell && cell != from && cell != &target && (cells.empty() || cells.back() != cell))
            cells.push_back(cell);
    }
    return cells;
}

void FieldEditorField::removeLayer(BlockData& layer) {
    // The id must be read before `Dispose` ends the layer.
    if (const auto* warp = dynamic_cast<BlockWarpData*>(&layer))
        m_warpController.removeWarpId(warp->warpId());
    layer.Dispose();
}

void FieldEditorField::clearCell(Block& cell) {
    // Takes layers from the back. The loop ends only because `removeLayer` shortens the cell's
    // list.
    while (!cell.isEmpty())
        removeLayer(*cell.blockDatas().back());
}

} // namespace Glimmerstep::FieldEditor
