#pragma once

#include "editor/panels/UIFieldEditorController.h"
#include "game/scenes/UIScene.h"

namespace Glimmerstep::FieldEditor {

class UIFieldEditorBlockScrollView;
class UIFieldEditorLimitBlockScrollView;
class UIFieldEditorMissionBlockScrollView;

/// The panels around the grid. They hold all of a stage but its cells.
class UIFieldEditorScene final : public UIScene {
public:
    static void build(Object& root);

    void initialize(const UISceneCreateData& createData) override;

    void setNewStage();
    void serialize(StageSerializeData& data) const;
    void deserialize(const StageSerializeData& data);
    /// All that a save would write, with the numbers as they are typed.
    std::string editState() const;

    void selectBlockTableId(int tableId);
    std::vector<int> allowedDrops() const;
    UIFieldEditorController& controller() const { return *m_controller; }

private:
    Ref<UIFieldEditorBlockScrollView> m_blockScrollView;
    Ref<UIFieldEditorMissionBlockScrollView> m_missionBlockScrollView;
    Ref<UIFieldEditorLimitBlockScrollView> m_limitBlockScrollView;
    Ref<UIFieldEditorController> m_controller;
};

/// Greets the designer for a second, then fades away.
class UIFieldEditorTitle final : public Component {
public:
    void onStart() override { startRoutine(coShow()); }

private:
    Routine coShow();
};

/// Marks where the game's advert banner would lie. It is never shown.
class UIEditorBanner final : public Component {
public:
    void onCreate() override;
};

} // namespace Glimmerstep::FieldEditor
