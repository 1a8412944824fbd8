#include "editor/panels/UIFieldEditorLoadScrollView.h"

#include "editor/DataConvert.h"
#include "editor/FieldEditorScene.h"
#include "editor/panels/UIFieldEditorScene.h"

#include <fmt/format.h>

#include <charconv>

namespace Glimmerstep::FieldEditor {

namespace {

UIFieldEditorController& controller() {
    return FieldEditorScene::instance().ui().controller();
}

/// -1 for a name without a number.
int numberOf(std::string_view name) {
    const std::size_t separator = name.find_first_of("_.");
    name.remove_prefix(1 + (separator != name.npos ? separator : name.find_last_not_of("0123456789")));
    int number = -1;
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

} // namespace

void UIFieldEditorLoadScrollItem::initialize(const UIScrollItemCreateData& createData) {
    UIScrollItem::initialize(createData);
    m_filename->setText(createData.as<UIFieldEditorLoadScrollItemCreateData>().filename);
    object().setName(m_filename->text());
}

void UIFieldEditorLoadScrollItem::onClick() {
    const std::string name = m_filename->text();
    controller().askToDropEdits(fmt::format("Load {}, and lose the changes that are not saved?", name),
                                [name] { controller().load(name); });
    controller().setActiveLoadScrollView(false);
}

void UIFieldEditorLoadScrollView::initialize(const UIScrollViewCreateData&) {
    Dispose();
    std::vector<std::string> names = DataConvert::listStages();
    sortFileName(names);
    for (std::string& name : names) {
        UIFieldEditorLoadScrollItemCreateData createData;
        createData.filename = std::move(name);
        addItem(createData);
    }
}

void UIFieldEditorLoadScrollView::sortFileName(std::vector<std::string>& names) {
    std::ranges::stable_sort(names, std::greater(), numberOf);
}

void UIFieldEditorLoadScrollBg::onPointerDown(const PointerEvent&) {
    controller().setActiveLoadScrollView(false);
}

} // namespace Glimmerstep::FieldEditor
