#pragma once

#include "engine/scene/Object.h"
#include "framework/ui/widgets/UIScrollView.h"
#include "game/foundation/Glimmerstep.h"

#include <utility>

namespace Glimmerstep {

/// What a shop's row is made for: one row of a table.
template <class Row>
struct UIShopScrollItemCreateData : UIScrollItemCreateData {
    explicit UIShopScrollItemCreateData(const Row& row) : row(row) {}
    const Row& row;
};

/// The list of a shop. It builds its rows the first time that it is initialized.
class UIShopScrollView : public UIScrollView {
public:
    /// Adds a `View` that fills `well` and makes its rows with `buildRow`.
    template <class View>
    static View& add(Object& well, std::string name, Builder buildRow) {
        auto& view = addList(well, std::move(name)).add<View>();
        view.setUp(std::move(buildRow));
        return view;
    }

    void initialize(const UIScrollViewCreateData&) override {
        if (!std::exchange(m_isInit, true))
            addItems();
    }

protected:
    virtual void addItems() = 0;

    /// The new item is called "Row" and the id.
    template <class Row>
    void addRow(const Row& row, int templateIndex = 0) {
        UIShopScrollItemCreateData<Row> data(row);
        data.itemTemplateIndex = templateIndex;
        addItem(data)->object().setName("Row" + std::to_string(row.id));
    }

private:
    static Object& addList(Object& well, std::string name);
    void setUp(Builder buildRow);

    bool m_isInit = false;
};

} // namespace Glimmerstep
