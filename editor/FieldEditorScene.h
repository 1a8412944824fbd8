#pragma once

#include "engine/scene/Templates.h"
#include "game/field/stage/StageSerializeData.h"
#include "game/scenes/Scene.h"

namespace Glimmerstep::FieldEditor {

class FieldEditorField;
class UIFieldEditorScene;

/// The stage editor: the grid, with the panels around it, on a landscape screen. Opened directly, it starts whatever
/// the game needs.
class FieldEditorScene final : public Scene {
public:
    static constexpr Vec2 kScreenSize{1600, 900};

    static void build(Object& root);
    /// Throws when the editor is not the current scene.
    static FieldEditorScene& instance();

    void initialize(bool showLoading) override;
    void update() override { handleBackKey(); }
    void Dispose() override;

    FieldEditorField& field() const { return *m_field; }
    UIFieldEditorScene& ui() const;
    /// Chooses what the left button places, and marks it in the palette.
    void setSelectBlockTableId(int tableId);

    void setNewStage();
    /// Throws `StageError` when no kind is allowed to drop.
    void setRandomField();
    /// Throws `StageError` when a field holds no number.
    void serialize(StageSerializeData& data) const;
    void deserialize(const StageSerializeData& data);

private:
    /// The back key puts the load list away; with a question open, it answers no.
    void onBackWithoutWindow() override;
    void serializeDropStuffBlock(StageSerializeData& data) const;

    Ref<FieldEditorField> m_field;
};

void registerEditorTemplates(Templates& templates);

} // namespace Glimmerstep::FieldEditor
