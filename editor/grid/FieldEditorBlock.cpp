/*
 * Turns mouse events on a cell into edits of its layers or its background. A press opens a stroke
 * on the field and edits this cell; while the stroke lasts, each cell entered repeats the edit for
 * itself and for the cells that the pointer skipped. The edit depends on the mode, the button and
 * how the top layer compares with the palette's selection. Mode, strokes, selection and warp ids
 * live in the field, as all its cells share them.
 */
#include "editor/grid/FieldEditorBlock.h"

#include "editor/grid/FieldEditorField.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "game/data/tables/GameTableManager.h"
#include "game/field/blocks/BlockRailData.h"
#include "game/field/blocks/BlockTurnLimitData.h"
#include "game/field/blocks/BlockWarpData.h"
#include "game/ui/kit/Theme.h"

namespace Glimmerstep::FieldEditor {

namespace {

template <class Layer>
void turnOneStep(Layer& layer) {
    // Wraps after the last rotation: from 3, (3 + 1) % 4 gives 0.
    constexpr int kRotations = 4;
    layer.setLocalCoordByRotate(eBlockRotate((int(layer.eRot()) + 1) % kRotations));
}

} // namespace

void FieldEditorBlock::build(Object& root, FieldEditorField& field) {
    constexpr Vec2 kCorner{0.31f, -0.3f};
    constexpr int kAboveTheLayers = 10;
    constexpr float kHoleOpacity = 0.3f;
    // The cell's own tile hides this one, so it shows only where a hole can be filled again.
    Object& hole = root.addChild("Hole").setSorting(SortingLayer::Background, 1).setOpacity(kHoleOpacity);
    hole.add<SpriteRenderer>("cell_light");
    Object& count = root.addChild("LayerCount").setAnchoredPosition(kCorner);
    count.setSorting(SortingLayer::Default, kAboveTheLayers);
    root.add<FieldEditorBlock>(field).m_text = count.add<Text>("", Kit::Style::Label.sized(16));
}

int FieldEditorBlock::getSelectBlockTableId() const {
    return m_editedField.selectBlockTableId();
}

void FieldEditorBlock::onFrame() {
    m_text->setText(isEmpty() ? "" : std::to_string(blockDatasCount()));
}

void FieldEditorBlock::onPointerDown(const PointerEvent& event) {
    m_editedField.beginStroke(event.button);
    edit(event);
}

void FieldEditorBlock::onPointerUp(const PointerEvent& event) {
    m_editedField.endStroke(event.button);
}

void FieldEditorBlock::edit(const PointerEvent& event) {
    if (m_editedField.mode() == eFieldEditorMode::BgMode) {
        // Left fills and right makes a hole. Each sets a fixed state and does not toggle, so
        // crossing a cell twice in one stroke does no more than crossing it once.
        if (event.button != MouseButton::Middle)
            blockBgData().setIsEmpty(event.button == MouseButton::Right);
        return;
    }
    switch (event.button) {
    case MouseButton::Left: return addOrAdvance();
    case MouseButton::Right: return removeOrCountDown();
    case MouseButton::Middle: return mirror();
    }
}

void FieldEditorBlock::onPointerEnter(const PointerEvent& event) {
    // A button that went down in this very frame brings a press of its own.
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right}) {
        if (m_editedField.isStroking(button) && !input().wentDown(button)) {
            // The skipped cells come first, in the order of the path. The list leaves out this
            // cell, which the line after the loop edits.
            for (FieldEditorBlock* cell : m_editedField.cellsPassedOver(event.position, *this))
                cell->edit({event.position, button});
            return edit({event.position, button});
        }
    }
}

template <class T>
T* FieldEditorBlock::selectedTop() const {
    // The cast gives null both for a missing layer and for one of another class.
    return tableId() == getSelectBlockTableId() ? dynamic_cast<T*>(getBlockData()) : nullptr;
}

// A press on the selected kind adjusts the layer that is there: a turn limit of 3 becomes 4, and a
// rail or a warp turns one step. Otherwise it tries to add a layer.
void FieldEditorBlock::addOrAdvance() {
    if (auto* countDown = selectedTop<BlockTurnLimitData>())
        countDown->setTurnLimit(countDown->turnLimit() + 1);
    else if (auto* rail = selectedTop<BlockRailData>())
        turnOneStep(*rail);
    else if (auto* warp = selectedTop<BlockWarpData>())
        turnOneStep(*warp);
    else
        loadFiledEditorBlock();
}

void FieldEditorBlock::removeOrCountDown() {
    BlockData* top = getBlockData();
    // Unlike the left button, this ignores the palette. A countdown at 2 goes to 1, then 0, and
    // the next press removes it.
    if (auto* countDown = dynamic_cast<BlockTurnLimitData*>(top); countDown && countDown->turnLimit() > 0)
        countDown->setTurnLimit(countDown->turnLimit() - 1);
    else if (top)
        m_editedField.removeLayer(*top);
}

void FieldEditorBlock::mirror() {
    if (auto* rail = selectedTop<BlockRailData>())
        rail->setIsFlip(!rail->isFlip());
}

bool FieldEditorBlock::hasRoomFor(const BlockRow& row) const {
    // A hole takes nothing, and no type lies twice in one cell. A cover may go on top of other
    // layers; the rest need a vacant cell.
    return !isBgEmpty() && !containBlockType(row.type) && (row.isCover || isVacant());
}

void FieldEditorBlock::loadFiledEditorBlock() {
    const int selected = getSelectBlockTableId();
    // The id is tested first, as 0 means no selection and the row is dereferenced at once.
    if (selected <= 0 || !hasRoomFor(*tableRow<BlockRow>(selected)))
        return;
    auto* warp = dynamic_cast<BlockWarpData*>(loadBlockData(selected));
    if (!warp)
        return;
    // An id of 0 means that none is left, so the warp does not stay on the grid.
    if (const int warpId = m_editedField.warpController().makeWarpId(); warpId > 0)
        warp->setWarpId(warpId);
    else
        m_editedField.clearCell(*this);
}

} // namespace Glimmerstep::FieldEditor
