/*
 * Fills the palette from the block table and marks the selected item. A click does not mark the
 * item itself: it passes the row's id to the scene, and the mark moves when `selectItem` is
 * called.
 */
#include "editor/panels/UIFieldEditorBlockScrollView.h"

#include "editor/FieldEditorScene.h"
#include "game/data/tables/BlockTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/field/stage/StageSerialize.h"

namespace Glimmerstep::FieldEditor {

void UIFieldEditorBlockScrollItem::initialize(const UIScrollItemCreateData& createData) {
    UIScrollItem::initialize(createData);
    const BlockRow& row = createData.as<UIFieldEditorBlockScrollItemCreateData>().blockRow;
    m_blockTableId = row.id;
    object().setName(row.spriteName);
    m_blockImage->setSprite(row.spriteName);
    m_blockName->setText(StageSerialize::blockName(row.id));
    // 0 stands for no selection, so a new item starts without the mark.
    showSelection(0);
}

void UIFieldEditorBlockScrollItem::onClick() {
    FieldEditorScene::instance().setSelectBlockTableId(m_blockTableId);
}

void UIFieldEditorBlockScrollItem::showSelection(int selectedTableId) {
    // Each item compares the id with its own, so one pass both sets the new mark and clears the
    // old one.
    m_select->setActive(selectedTableId == m_blockTableId);
}

void UIFieldEditorBlockScrollView::initialize(const UIScrollViewCreateData&) {
    std::vector<const BlockRow*> rows = table<BlockTable>().findRows([](const BlockRow&) { return true; });
    // Stable, so rows with the same `maptoolIdx` keep the table's order.
    std::ranges::stable_sort(rows, {}, &BlockRow::maptoolIdx);
    for (const BlockRow* row : rows) {
        UIFieldEditorBlockScrollItemCreateData createData(*row);
        addItem(createData);
    }
}

void UIFieldEditorBlockScrollView::selectItem(int blockTableId) {
    for (auto* item : getItemEnumerator<UIFieldEditorBlockScrollItem>())
        item->showSelection(blockTableId);
}

} // namespace Glimmerstep::FieldEditor
