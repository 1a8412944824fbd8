/*
 * Builds list items from numbered templates and keeps references to them in the order they were
 * added. `appendItem` does the work behind `addItem`, while refreshing and disposing walk a copy
 * of the list.
 */
#include "framework/ui/widgets/UIScrollView.h"

#include "engine/scene/World.h"
#include "framework/core/Console.h"
#include "framework/ui/widgets/UIButton.h"

#include <stdexcept>

namespace Zumbrel {

void UIScrollItem::initialize(const UIScrollItemCreateData& createData) {
    m_parent = createData.parent;
}

void UIScrollItem::Dispose() {
    object().destroy();
}

void UIScrollItem::onCreate() {
    connectOwnButton(*this, [this] { onClick(); });
}

void UIScrollView::refresh() {
    // `getItemEnumerator` gives a copy without the null references, so an item can take itself out
    // of the list during its `refresh`.
    for (UIScrollItem* item : getItemEnumerator())
        item->refresh();
}

void UIScrollView::Dispose() {
    for (UIScrollItem* item : getItemEnumerator())
        item->Dispose();
    m_items.clear();
}

bool UIScrollView::removeItem(const UIScrollItem& item) {
    return std::erase(m_items, &item) > 0;
}

Vec2 UIScrollView::getItemSize(int itemTemplateIndex) const {
    return hasTemplate(itemTemplateIndex) ? m_itemTemplates[itemTemplateIndex].size : Vec2(0);
}

UIScrollItem* UIScrollView::appendItem(UIScrollItemCreateData& createData) {
    const int index = createData.itemTemplateIndex;
    if (!Console::assertThat(hasTemplate(index), "ItemTemplateIndex {0}", index))
        return nullptr;

    // This refers into the vector, so `build` must not add templates to this list while it runs.
    const ItemTemplate& itemTemplate = m_itemTemplates[index];
    const Builder buildAtSize = [&](Object& root) { itemTemplate.build(root.setSize(itemTemplate.size)); };
    auto* item = world().instantiate(buildAtSize, itemTemplate.name, &content()).get<UIScrollItem>();
    if (!item)
        throw std::logic_error(fmt::format("The template {} has no UIScrollItem on its root", itemTemplate.name));

    // Set before `initialize`, which copies it into the item.
    createData.parent = this;
    item->initialize(createData);
    // Added after `initialize`, so the first item still sees an `itemCount` of 0 there.
    m_items.emplace_back(item);
    return item;
}

} // namespace Zumbrel
