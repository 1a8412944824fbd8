#pragma once

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "framework/ui/widgets/UIScrollView.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {
struct BlockRow;
}

namespace Glimmerstep::FieldEditor {

/// For the items of the palette and of the list of drops.
struct UIFieldEditorBlockScrollItemCreateData : UIScrollItemCreateData {
    explicit UIFieldEditorBlockScrollItemCreateData(const BlockRow& row) : blockRow(row) {}

    const BlockRow& blockRow;
};

/// One kind of block in the palette. Its object is named after the block's sprite.
class UIFieldEditorBlockScrollItem final : public UIScrollItem {
public:
    static void build(Object& root);

    void initialize(const UIScrollItemCreateData& createData) override;
    void onClick() override;
    void showSelection(int selectedTableId);

private:
    Ref<Image> m_blockImage;
    Ref<Text> m_blockName;
    Ref<Object> m_select;
    int m_blockTableId = 0;
};

/// The palette: every kind of block, of which one is what the mouse places.
class UIFieldEditorBlockScrollView final : public UIScrollView {
public:
    void initialize(const UIScrollViewCreateData& createData) override;
    void selectItem(int blockTableId);
};

} // namespace Glimmerstep::FieldEditor
