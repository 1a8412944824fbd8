/*
 * Lets a designer choose which randomly dropping blocks a stage may use. A cell keeps its answer
 * only in the active flag of its image, so clicks, a reset, a load and the queries all go through
 * that one flag, and the ghost image is left alone after setup.
 */
#include "editor/panels/UIFieldEditorLimitBlockScrollView.h"

#include "editor/panels/UIFieldEditorBlockScrollView.h"
#include "game/data/tables/BlockTables.h"
#include "game/data/tables/GameTableManager.h"

namespace Glimmerstep::FieldEditor {

void UIFieldEditorLimitBlockScollItem::initialize(const UIScrollItemCreateData& createData) {
    UIScrollItem::initialize(createData);
    const BlockRow& row = createData.as<UIFieldEditorBlockScrollItemCreateData>().blockRow;
    m_blockTableId = row.id;
    object().setName(row.spriteName);
    m_image->setSprite(row.spriteName);
    m_ghost->setSprite(row.spriteName);
}

void UIFieldEditorLimitBlockScollItem::OnPointerClick(MouseButton button) {
    // The state is set, not toggled, so a second click with the same button changes nothing.
    if (button != MouseButton::Middle)
        setIsEmpty(button == MouseButton::Right);
}

void UIFieldEditorLimitBlockScrollView::initialize(const UIScrollViewCreateData&) {
    for (const BlockRow& row : table<BlockTable>())
        if (UIFieldEditorBlockScrollItemCreateData createData(row); row.isRandomDrop)
            addItem(createData);
}

void UIFieldEditorLimitBlockScrollView::reset() {
    for (auto* item : items())
        item->setIsEmpty(false);
}

std::vector<int> UIFieldEditorLimitBlockScrollView::allowedTableIds() const {
    std::vector<int> allowed;
    for (const auto* item : items())
        if (!item->isEmpty())
            allowed.push_back(item->blockTableId());
    return allowed;
}

void UIFieldEditorLimitBlockScrollView::serialize(StageSerializeData& data) const {
    // Allowed and excluded kinds are both written, one entry per cell.
    for (const auto* item : items())
        data.fieldLimitBlock.push_back({item->blockTableId(), item->isEmpty()});
}

void UIFieldEditorLimitBlockScrollView::deserialize(const StageSerializeData& data) {
    // Entries are matched by id, not by place, so their order need not be that of the cells. An id
    // without a cell is skipped, and of two entries for one id the later wins.
    for (auto* item : items())
        for (const LimitBlockData& limit : data.fieldLimitBlock)
            if (limit.blockTableId == item->blockTableId())
                item->setIsEmpty(limit.isEmpty);
}

} // namespace Glimmerstep::FieldEditor
