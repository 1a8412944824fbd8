/*
 * Puts one button at a time into a shop row's slot and routes its press to the row's onClick.
 */
#include "game/ui/shop/UIShopScrollItem.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "game/foundation/ResourceManager.h"
#include "game/ui/shop/UIShopButtons.h"

namespace Glimmerstep {

void UIShopScrollItem::createButton(eResource id, const UIButtonCreateData& createData) {
    // The old button goes first, so a second call swaps the button instead of stacking two in the
    // slot.
    if (m_btn)
        m_btn->Dispose();
    m_btn = ResourceManager::Instance().instantiate<UIButton>(id, m_btnDummy);
    if (!m_btn)
        return; // The resource cache has logged the missing template, and the row goes without a button.
    m_btn->object().setName("Buy");
    m_btn->initialize(createData, [this] { onClick(); });
}

void UIShopScrollItem::createDoneButton(eResource id) {
    // Passes plain UIButtonCreateData, so the template must not be one whose initialize reads a
    // price.
    createButton(id);
    if (m_btn)
        m_btn->buttonComponent()->setInteractable(false);
}

void UIShopScrollItem::setActivateButton(bool activate) {
    if (auto* button = m_btn ? m_btn->object().get<UIShopPriceButton>() : nullptr)
        button->setActivateButton(activate);
}

} // namespace Glimmerstep
