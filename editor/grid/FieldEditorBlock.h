#pragma once

#include "game/field/grid/Block.h"

namespace Engine {
class Text;
}

namespace Glimmerstep::FieldEditor {

class FieldEditorField;

/// A cell that the mouse edits. Dragging with the left or the right button held repeats the press on each cell entered,
/// as long as the press began on a cell.
class FieldEditorBlock final : public Block {
public:
    static void build(Object& root, FieldEditorField& field);

    explicit FieldEditorBlock(FieldEditorField& field) : m_editedField(field) {}

    int getSelectBlockTableId() const override;

    void onFrame() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerEnter(const PointerEvent& event) override;

private:
    /// What a press of that button does to this cell.
    void edit(const PointerEvent& event);
    /// The top layer, when it is a `T` of the row that the palette has selected.
    template <class T>
    T* selectedTop() const;
    void addOrAdvance();
    void removeOrCountDown();
    void mirror();
    bool hasRoomFor(const BlockRow& row) const;
    void loadFiledEditorBlock();

    FieldEditorField& m_editedField;
    /// How many layers the cell has.
    Ref<Text> m_text;
};

} // namespace Glimmerstep::FieldEditor
