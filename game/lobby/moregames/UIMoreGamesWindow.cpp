/*
 * Fills the games window's list from the MoreGames table as the window is initialized, one item
 * for each row that passes the filter.
 */
#include "game/lobby/moregames/UIMoreGamesWindow.h"

#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTables.h"
#include "game/lobby/moregames/UIMoreGamesScrollItem.h"

namespace Glimmerstep {

void UIMoreGamesWindow::initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) {
    GameUIWindow::initialize(createData, std::move(closeCallback));
    m_scrollView->initialize({});
}

void UIMoreGamesScrollView::initialize(const UIScrollViewCreateData&) {
    for (const MoreGamesRow& row : table<MoreGamesTable>()) {
        if (!row.active || row.googleUrl == MoreGamesRow::kNone)
            continue;
        UIMoreGamesScrollItemCreateData data;
        // The item keeps this pointer and reads the row again on clicks and refreshes, so the
        // table must outlive the list.
        data.moreGamesRow = &row;
        data.itemTemplateIndex = row.layoutIndex;
        addItem(data);
    }
}

} // namespace Glimmerstep
