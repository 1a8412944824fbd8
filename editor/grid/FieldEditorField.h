#pragma once

#include "editor/grid/FieldEditorWarpController.h"
#include "game/field/grid/FieldManager.h"

#include <array>

namespace Glimmerstep::FieldEditor {

class FieldEditorBlock;

enum class eFieldEditorMode {
    BlockMode, ///< The mouse places and removes layers.
    BgMode,    ///< The layers are hidden, and the mouse makes and fills holes.
};

/// The grid that is being edited, and what the mouse does to it.
class FieldEditorField final : public FieldManager {
public:
    static FieldEditorField& build(Object& parent);

    /// Replaces the grid with the stage's, which may be of another size.
    void deserialize(const StageSerializeData& data) override;
    /// Writes the size and the cells.
    void serialize(StageSerializeData& data) const;
    void Dispose() override;

    /// Empties every cell and fills the holes. The size stays.
    void setNewStage();
    /// Gives each empty cell, and each with a plain block on top, one of the `allowed` kinds.
    void setRandomField(const std::vector<int>& allowed);

    eFieldEditorMode mode() const { return m_mode; }
    /// Going back to `BlockMode` removes the layers that were left in holes.
    void setMode(eFieldEditorMode mode);
    /// The Block row that the left button places; 0 for none.
    int selectBlockTableId() const { return m_selectBlockTableId; }
    void setSelectBlockTableId(int tableId) { m_selectBlockTableId = tableId; }

    FieldEditorWarpController& warpController() { return m_warpController; }
    bool showsWarpIds() const override { return true; }
    void onWarpLoaded(int warpId) override { m_warpController.addWarpId(warpId); }
    /// Takes a layer off the grid. A warp gives its id back.
    void removeLayer(BlockData& layer);
    void clearCell(Block& cell);

    /// A press on a cell begins a stroke of its button, which paints the cells that the pointer enters until the button
    /// is let go. A press that anything else took, a window or a button, paints nothing however it moves.
    void beginStroke(MouseButton button) { m_strokes[std::size_t(button)] = true; }
    void endStroke(MouseButton button) { m_strokes[std::size_t(button)] = false; }
    bool isStroking(MouseButton button) const;

    /// The cells that the pointer passed over on its way since the last frame, before it reached `target`, in order.
    /// A fast drag jumps across them in one frame.
    std::vector<FieldEditorBlock*> cellsPassedOver(Vec2 to, const FieldEditorBlock& target) const;
    void onCreate() override { onLateFrame(); }
    void onLateFrame() override;

private:
    void setActiveBlocks(bool active);
    void checkBlockByBlockMode();

    FieldEditorWarpController m_warpController;
    Vec2 m_lastPointer;
    std::array<bool, 3> m_strokes{};
    eFieldEditorMode m_mode = eFieldEditorMode::BlockMode;
    int m_selectBlockTableId = 0;
};

} // namespace Glimmerstep::FieldEditor
