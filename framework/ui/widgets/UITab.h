#pragma once

#include "framework/core/IntKey.h"
#include "framework/ui/UIPanel.h"

#include <map>

namespace Zumbrel {

class UITab;

/// One tab of a `UITab` above it. A `Button` beside it is connected to `onClick` by itself.
class UITabItem : public Component {
public:
    explicit UITabItem(IntKey id = 0) : m_id(id) {}

    virtual void initialize(UITab& tab);
    /// Where an item changes its look.
    virtual void select() {}
    virtual void unselect() {}
    /// Selects this item in its group.
    virtual void onClick();

    int id() const { return m_id; }
    void setId(IntKey id) { m_id = id; }
    UITab* tab() const { return m_tab; }

    void onCreate() override;

private:
    int m_id;
    Ref<UITab> m_tab;
};

/// A group of tabs of which one is selected.
class UITab : public UIPanel {
public:
    static constexpr int kNoTab = -1;

    /// Gathers the active items on and below its object. Throws std::invalid_argument when two share an id.
    virtual void initialize() { initTabItems(); }
    /// The first selection unselects every item; later ones only the item before. An unknown id is logged and changes
    /// nothing.
    virtual void setTab(int tabItemId);

    int selectTabItemId() const { return m_selectTabItemId; }
    bool existTabItem(int id) const { return m_tabItems.contains(id); }
    UITabItem* getTabItem(int id) const;

protected:
    void initTabItems();

private:
    std::map<int, Ref<UITabItem>> m_tabItems;
    int m_selectTabItemId = kNoTab;
};

} // namespace Zumbrel
