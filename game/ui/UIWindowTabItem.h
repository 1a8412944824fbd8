#pragma once

#include "engine/core/Math.h"
#include "framework/ui/widgets/UITab.h"
#include "game/foundation/Glimmerstep.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Glimmerstep {

namespace Kit {
struct TabParts;
}

/// One tab of a window: lit while it is selected, and with a mark that a subclass may show.
class UIWindowTabItem : public UITabItem {
public:
    /// Goes on the object of `parts`.
    UIWindowTabItem(IntKey id, const Kit::TabParts& parts);

    void select() override { showSelected(true); }
    void unselect() override { showSelected(false); }
    /// Where a tab updates its mark.
    virtual void refresh() {}

protected:
    Ref<Object> m_markPointer;

private:
    void showSelected(bool isSelected);

    Ref<Image> m_selectImage;
    Ref<Text> m_textTitle;
    Color m_selectColor = Color::white();
    Color m_unselectColor = Color::white().withAlpha(0.5f);
};

} // namespace Glimmerstep
