#pragma once

#include "engine/draw/Image.h"
#include "engine/input/Input.h"
#include "framework/ui/widgets/UIScrollView.h"
#include "game/field/stage/StageSerializeData.h"

namespace Glimmerstep::FieldEditor {

/// One kind that may drop in: the left button allows it and the right excludes it.
class UIFieldEditorLimitBlockScollItem final : public UIScrollItem {
public:
    static void build(Object& root);

    void initialize(const UIScrollItemCreateData& createData) override;
    void OnPointerClick(MouseButton button);

    int blockTableId() const { return m_blockTableId; }
    bool isEmpty() const { return !m_image->object().isActive(); }
    void setIsEmpty(bool isEmpty) { m_image->object().setActive(!isEmpty); }

private:
    Ref<Image> m_image;
    /// Shows which kind an excluded one is.
    Ref<Image> m_ghost;
    int m_blockTableId = 0;
};

/// The kinds that drop in at random.
class UIFieldEditorLimitBlockScrollView final : public UIScrollView {
public:
    void initialize(const UIScrollViewCreateData& createData) override;
    /// Allows them all.
    void reset();
    std::vector<int> allowedTableIds() const;
    void serialize(StageSerializeData& data) const;
    void deserialize(const StageSerializeData& data);

private:
    auto items() const { return getItemEnumerator<UIFieldEditorLimitBlockScollItem>(); }
};

} // namespace Glimmerstep::FieldEditor
