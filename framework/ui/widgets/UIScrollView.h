#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "framework/ui/CreateData.h"

#include <string>
#include <vector>

namespace Zumbrel {

class UIScrollView;

struct UIScrollViewCreateData : CreateData {};

struct UIScrollItemCreateData : CreateData {
    /// Filled in by the list.
    UIScrollView* parent = nullptr;
    int itemTemplateIndex = 0;
};

/// The base of the component on the root of a list's item. A `Button` beside it is connected to `onClick` by itself.
class UIScrollItem : public Component {
public:
    /// An override reads its own create data and calls this.
    virtual void initialize(const UIScrollItemCreateData& createData);
    virtual void onClick() {}
    virtual void refresh() {}
    /// Destroys the item's object.
    virtual void Dispose();

    UIScrollView* parent() const { return m_parent; }

    void onCreate() override;

private:
    Ref<UIScrollView> m_parent;
};

/// A list that makes its items from templates and keeps them in order. Arranging and scrolling them is left to the
/// layout of the content object and the `ScrollRect` around it.
class UIScrollView : public Component {
public:
    struct ItemTemplate {
        std::string name;
        /// The item has this size before `build` runs.
        Vec2 size;
        Builder build;
    };

    /// The object that the items go under.
    void setContent(Object& content) { m_content = content; }
    /// Templates are numbered from 0 in the order they are added.
    void addItemTemplate(ItemTemplate itemTemplate) { m_itemTemplates.push_back(std::move(itemTemplate)); }

    /// Where a list adds its items.
    virtual void initialize(const UIScrollViewCreateData&) {}
    /// Refreshes every item.
    virtual void refresh();
    /// Destroys every item. The list itself stays.
    virtual void Dispose();

    /// Makes an item at the end and initializes it. Logs an error and gives null when there is no such template.
    template <class T = UIScrollItem>
    T* addItem(UIScrollItemCreateData& createData) {
        return dynamic_cast<T*>(appendItem(createData));
    }
    /// Forgets an item, leaving its object to the caller. False when it is not in the list.
    bool removeItem(const UIScrollItem& item);

    /// The items in the order they were added, all of which must be of class `T`.
    template <class T = UIScrollItem>
    std::vector<T*> getItemEnumerator() const {
        std::vector<T*> items;
        for (UIScrollItem* item : m_items) {
            if (item)
                items.push_back(&dynamic_cast<T&>(*item));
        }
        return items;
    }
    int itemCount() const { return static_cast<int>(m_items.size()); }
    int itemTemplateCount() const { return static_cast<int>(m_itemTemplates.size()); }
    /// The size of a template's items; zero when there is no such template.
    Vec2 getItemSize(int itemTemplateIndex) const;

    Object& content() const { return *m_content; }
    Vec2 contentLocalPosition() const { return content().localPosition(); }
    void setContentLocalPosition(Vec2 position) { content().setLocalPosition(position); }

private:
    UIScrollItem* appendItem(UIScrollItemCreateData& createData);
    bool hasTemplate(int index) const { return index >= 0 && index < itemTemplateCount(); }

    Ref<Object> m_content;
    std::vector<ItemTemplate> m_itemTemplates;
    std::vector<Ref<UIScrollItem>> m_items;
};

} // namespace Zumbrel
