/*
 * Fills a list with the names of the stage files and loads the one that is clicked. The names are
 * sorted before the items are made, and each item keeps its full name as the name of its object,
 * which the click reads back, since the text on show may be cut. Both a click and a press on the
 * backdrop put the list away through the controller.
 */
#include "editor/panels/UIFieldEditorLoadScrollView.h"

#include "editor/DataConvert.h"
#include "editor/FieldEditorScene.h"
#include "editor/panels/CutToFit.h"
#include "editor/panels/UIFieldEditorScene.h"
#include "game/data/tables/GameTableManager.h"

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
    // In a name of digits alone, `find_last_not_of` gives `npos`, and adding 1 wraps it to 0, so
    // nothing is removed and the whole name is read.
    name.remove_prefix(1 + (separator != name.npos ? separator : name.find_last_not_of("0123456789")));
    int number = -1;
    // On a failed or overflowing parse `from_chars` leaves `number` as it was, which is what makes
    // -1 the answer.
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

} // namespace

void UIFieldEditorLoadScrollItem::initialize(const UIScrollItemCreateData& createData) {
    UIScrollItem::initialize(createData);
    const std::string& name = createData.as<UIFieldEditorLoadScrollItemCreateData>().filename;
    object().setName(name);
    showCutToFit(*m_filename, name);
}

void UIFieldEditorLoadScrollItem::onClick() {
    const std::string name = object().name();
    // The callback holds its own copy of the name, as the local one ends with this method.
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
    const auto isShipped = [](const std::string& name) { return tables().getStageIdByName(name) > 0; };
    const auto lowered = [](std::string name) {
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        return name;
    };
    const auto order = [&](std::string name) {
        const bool shipped = isShipped(name);
        // False sorts before true, so shipped stages lead, and the minus turns the order round: 12
        // and 7 become -12 and -7. The exact name comes last, both to settle names that differ
        // only in case and to be handed back after sorting. Moving it is sound here, because the
        // tuple is built only after `lowered` has made its copy.
        return std::tuple(!shipped, shipped ? -numberOf(name) : 0, lowered(name), std::move(name));
    };
    // Each name's place is worked out once, not at every comparison: it looks the name up in the stage table.
    std::vector<decltype(order(std::string()))> placed;
    placed.reserve(names.size());
    for (std::string& name : names)
        placed.push_back(order(std::move(name)));
    std::ranges::sort(placed);
    // The strings were moved out of `names` above, so each slot is filled again from the sorted
    // tuples.
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = std::move(std::get<3>(placed[i]));
}

void UIFieldEditorLoadScrollBg::onPointerDown(const PointerEvent&) {
    controller().setActiveLoadScrollView(false);
}

} // namespace Glimmerstep::FieldEditor
