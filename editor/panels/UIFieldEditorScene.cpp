/*
 * Passes the operations on a whole stage to the panels around the grid. The mission panel, the
 * limit panel and the controller each read and write their own share of one `StageSerializeData`,
 * while the block palette is only set up and told what to select.
 */
#include "editor/panels/UIFieldEditorScene.h"

#include "editor/FieldEditorScene.h"
#include "editor/grid/FieldEditorField.h"
#include "editor/panels/UIFieldEditorBlockScrollView.h"
#include "editor/panels/UIFieldEditorLimitBlockScrollView.h"
#include "editor/panels/UIFieldEditorMissionBlockScrollView.h"
#include "framework/core/RoutineHelper.h"

namespace Glimmerstep::FieldEditor {

void UIFieldEditorScene::initialize(const UISceneCreateData&) {
    m_controller->initialize();
    m_blockScrollView->initialize({});
    m_missionBlockScrollView->initialize({});
    m_limitBlockScrollView->initialize({});
}

void UIFieldEditorScene::setNewStage() {
    // The controller is initialized again, but the two lists are only put back to their starting
    // state, since their `initialize` would add a second set of items.
    m_controller->initialize();
    m_missionBlockScrollView->clear();
    m_limitBlockScrollView->reset();
}

void UIFieldEditorScene::serialize(StageSerializeData& data) const {
    // Both lists append to `data`, so it should arrive with their parts empty.
    m_missionBlockScrollView->serialize(data);
    m_limitBlockScrollView->serialize(data);
    m_controller->serialize(data);
}

void UIFieldEditorScene::deserialize(const StageSerializeData& data) {
    m_missionBlockScrollView->deserialize(data);
    m_limitBlockScrollView->deserialize(data);
    m_controller->deserialize(data);
}

std::string UIFieldEditorScene::editState() const {
    StageSerializeData data;
    FieldEditorScene::instance().field().serialize(data);
    m_missionBlockScrollView->serialize(data);
    m_limitBlockScrollView->serialize(data);
    // The controller adds its raw text in place of its share of `data`, so a half-typed number
    // counts as a change too. With that text after the JSON, the result suits comparing two
    // states, not reading back.
    return Json::write(data) + m_controller->typedFields();
}

void UIFieldEditorScene::selectBlockTableId(int tableId) {
    m_blockScrollView->selectItem(tableId);
}

std::vector<int> UIFieldEditorScene::allowedDrops() const {
    return m_limitBlockScrollView->allowedTableIds();
}

Routine UIFieldEditorTitle::coShow() {
    constexpr float kShownSeconds = 1;
    constexpr float kFadeSeconds = 1;
    co_await seconds(kShownSeconds);
    Routine fade = RoutineHelper::coFadeInAlpha(kFadeSeconds, [this](float alpha) { object().setOpacity(alpha); });
    // Waits for the fade to end, so the object is switched off about two seconds after the start.
    co_await fade;
    object().setActive(false);
}

void UIEditorBanner::onCreate() {
    object().setActive(false);
}

} // namespace Glimmerstep::FieldEditor
