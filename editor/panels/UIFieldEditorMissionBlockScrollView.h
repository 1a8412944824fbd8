#pragma once

#include "engine/draw/Image.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "framework/ui/widgets/UIScrollView.h"
#include "game/field/stage/StageSerializeData.h"

namespace Glimmerstep::FieldEditor {

/// One mission: a kind of block and a count. The left button fills it from the palette or counts up, the right counts
/// down.
class UIFieldEditorMissionBlockScrollItem final : public UIScrollItem {
public:
    static void build(Object& root);

    void OnPointerClick(MouseButton button);
    void onSwapLeft() { moveBy(-1); }
    void onSwapRight() { moveBy(1); }

    void clear() { set(0, 0); }
    void set(int tableId, int count);
    MissionBlockData mission() const;

private:
    void moveBy(int places);

    Ref<Image> m_blockImage;
    Ref<Text> m_countText;
    int m_tableId = 0;
    int m_count = 0;
};

/// The missions, in the order in which they are shown and saved.
class UIFieldEditorMissionBlockScrollView final : public UIScrollView {
public:
    static constexpr int kSlotCount = 4;

    void initialize(const UIScrollViewCreateData& createData) override;
    void clear();
    void serialize(StageSerializeData& data) const;
    void deserialize(const StageSerializeData& data);

private:
    std::vector<UIFieldEditorMissionBlockScrollItem*> slotsAsShown() const;
};

} // namespace Glimmerstep::FieldEditor
