/*
 * Edits a stage's missions in a fixed row of slots, where a table id of 0 marks an empty one.
 * Clicks, clearing and loading all change a slot through `set`, which keeps the picture and the
 * number in step with the stored values. The order of the missions is stored nowhere else than in
 * the order of the slot objects, so swapping moves an object and saving reads them in that order.
 */
#include "editor/panels/UIFieldEditorMissionBlockScrollView.h"

#include "editor/FieldEditorScene.h"
#include "editor/grid/FieldEditorField.h"
#include "framework/core/Console.h"
#include "game/data/tables/GameTableManager.h"

namespace Glimmerstep::FieldEditor {

void UIFieldEditorMissionBlockScrollItem::OnPointerClick(MouseButton button) {
    const int selected = FieldEditorScene::instance().field().selectBlockTableId();
    // The palette matters only to an empty slot. With kind 5 selected, two left clicks give 5 with
    // a count of 1, then 2; two right clicks then give 1 and an empty slot.
    if (button == MouseButton::Left && m_tableId > 0)
        set(m_tableId, m_count + 1);
    else if (button == MouseButton::Left && selected > 0)
        set(selected, 1);
    else if (button == MouseButton::Right && m_count > 1)
        set(m_tableId, m_count - 1);
    else if (button == MouseButton::Right)
        clear();
}

void UIFieldEditorMissionBlockScrollItem::moveBy(int places) {
    // Empty slots stay where they are.
    if (m_tableId > 0)
        object().setSiblingIndex(object().siblingIndex() + places);
}

void UIFieldEditorMissionBlockScrollItem::set(int tableId, int count) {
    m_tableId = tableId;
    m_count = count;
    m_countText->setText(std::to_string(count));
    m_blockImage->object().setActive(tableId > 0);
    // An empty slot has no row to look up. A positive id must have one, as the result is used
    // directly.
    if (tableId > 0)
        m_blockImage->setSprite(tableRow<BlockRow>(tableId)->spriteName);
}

MissionBlockData UIFieldEditorMissionBlockScrollItem::mission() const {
    if (m_tableId <= 0)
        return {};
    const BlockRow& row = *tableRow<BlockRow>(m_tableId);
    // A kind made by division is saved with a count of 1 whatever the slot shows, so a 3 comes
    // back as 1 after a load.
    return {m_tableId, row.type, row.makeType == eBlockMakeType::Division ? 1 : m_count};
}

void UIFieldEditorMissionBlockScrollView::initialize(const UIScrollViewCreateData&) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        UIScrollItemCreateData createData;
        addItem(createData);
    }
    clear();
}

std::vector<UIFieldEditorMissionBlockScrollItem*> UIFieldEditorMissionBlockScrollView::slotsAsShown() const {
    return content().getAllInChildren<UIFieldEditorMissionBlockScrollItem>();
}

void UIFieldEditorMissionBlockScrollView::clear() {
    for (auto* slot : slotsAsShown())
        slot->clear();
}

void UIFieldEditorMissionBlockScrollView::serialize(StageSerializeData& data) const {
    // Empty slots are written as well, so each mission keeps its place in the row.
    for (const auto* slot : slotsAsShown())
        data.missionBlocks.push_back(slot->mission());
}

void UIFieldEditorMissionBlockScrollView::deserialize(const StageSerializeData& data) {
    // Slots beyond the end of the data must not keep their old missions: with two entries, the
    // third and fourth slots stay empty.
    clear();
    const auto slots = slotsAsShown();
    Console::assertThat(data.missionBlocks.size() <= slots.size(), "count over");
    for (std::size_t i = 0; i < std::min(slots.size(), data.missionBlocks.size()); ++i)
        slots[i]->set(data.missionBlocks[i].m_tableId, data.missionBlocks[i].m_count);
}

} // namespace Glimmerstep::FieldEditor
