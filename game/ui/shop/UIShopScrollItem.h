#pragma once

#include "framework/ui/widgets/UIButton.h"
#include "framework/ui/widgets/UIScrollView.h"
#include "game/foundation/Glimmerstep.h"
#include "game/foundation/eResource.h"

namespace Engine {
class Image;
}

namespace Glimmerstep {

/// A row of a shop: a card with a picture on the left and, on the right, a button "Buy" that runs `onClick`.
class UIShopScrollItem : public UIScrollItem {
public:
    /// The usual size. The room for words then runs from 140 points in to 404.
    static constexpr Vec2 kSize{600, 136};

protected:
    /// For the builder: makes the card, the picture and the button's slot.
    void buildRow(bool isFeatured = false);

    /// Replaces the button by one of the template `id`. Without such a template the row has no button: `m_btn` is null.
    void createButton(eResource id, const UIButtonCreateData& createData = {});
    /// The same for a button that only tells that there is nothing left to buy.
    void createDoneButton(eResource id);
    /// Does nothing to a button without a price.
    void setActivateButton(bool activate);

    Ref<Image> m_imgSumnail;
    Ref<Object> m_btnDummy;
    Ref<UIButton> m_btn;
};

} // namespace Glimmerstep
