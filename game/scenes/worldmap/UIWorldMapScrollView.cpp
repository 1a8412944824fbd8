/*
 * Builds the scrolling map from the map table, sets the sign of the latest stage and keeps only
 * nearby pages awake. The pages are added first, because finding a stage goes through the page
 * lookup. The start position is set a frame later by a routine, which then starts the endless loop
 * that wakes pages and puts them to sleep.
 */
#include "game/scenes/worldmap/UIWorldMapScrollView.h"

#include "engine/ui/ScrollRect.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/data/user/User.h"
#include "game/scenes/worldmap/UIWorldMapScrollItem.h"
#include "game/scenes/worldmap/UIWorldMapStageButton.h"

#include <cmath>

namespace Glimmerstep {

void UIWorldMapScrollView::initialize(const UIScrollViewCreateData&) {
    // This is a reference, so a 0 is replaced in the user's data itself. coSetPosDelay reads the
    // same field a frame later.
    int& lastPlayed = User::Instance().userVolatileData().playLastestStageId;
    if (lastPlayed == 0)
        lastPlayed = User::Instance().userStageData().GetLatestStageId();
    for (const WorldMapRow& row : table<WorldMapTable>()) {
        if (UIWorldMapScrollItem* page = addItem(row))
            m_mapItems[row.id] = page;
    }
    setLatestSignPos();
    startRoutine(coSetPosDelay());
}

UIWorldMapScrollItem* UIWorldMapScrollView::addItem(const WorldMapRow& worldMapRow) {
    UIWorldMapScrollItemCreateData createData;
    createData.worldMapRow = &worldMapRow;
    createData.itemTemplateIndex = worldMapRow.createIndex;
    auto* page = UIScrollView::addItem<UIWorldMapScrollItem>(createData);
    // Each page goes ahead of the earlier ones and of the Foot group from build. Rows 1, 2, 3 thus
    // stand as 3, 2, 1, Foot from the top.
    if (page)
        page->object().setAsFirstSibling();
    return page;
}

UIWorldMapStageButton* UIWorldMapScrollView::findStage(int stageId) const {
    const auto page = m_mapItems.find(table<WorldMapTable>().getMapIdByStage(stageId));
    return page == m_mapItems.end() ? nullptr : page->second->getStage(stageId);
}

void UIWorldMapScrollView::setLatestSignPos() {
    UIWorldMapStageButton* latest = findStage(User::Instance().userStageData().GetLatestStageId());
    if (!latest)
        return;
    for (Object* sign : {m_latestSignParticle.get(), m_latestSignCharacter.get()}) {
        // The new parent is the slot that holds the button. Keeping the local placement preserves
        // the offsets that build gave the signs.
        sign->setParent(latest->object().parent(), Keep::LocalPlacement);
        sign->setActive(true);
    }
    // Sibling order decides what covers what: the glow goes under the button, and the whole slot
    // goes over its neighbours.
    m_latestSignParticle->setAsFirstSibling();
    latest->object().parent()->setAsLastSibling();
}

void UIWorldMapScrollView::setPosByLatest(int stageId) {
    if (const UIWorldMapStageButton* stage = findStage(stageId))
        m_scrollRect->centreOn(stage->object());
    else
        m_scrollRect->setNormalizedPosition(0);
}

// The pages have their places only after a layout.
Routine UIWorldMapScrollView::coSetPosDelay() {
    co_await nextFrame();
    setPosByLatest(User::Instance().userVolatileData().playLastestStageId);
    startRoutine(coActiveUpdate());
}

Routine UIWorldMapScrollView::coActiveUpdate() {
    constexpr float kIntervalSeconds = 0.1f;
    constexpr float kReachInPages = 2;
    while (true) {
        for (const auto& [mapId, page] : m_mapItems) {
            const float y = contentLocalPosition().y + page->object().localPosition().y;
            // A page 1000 units high is awake while its offset is at most 2000 either way.
            page->setAwake(std::abs(y) <= kReachInPages * page->object().size().y);
        }
        co_await seconds(kIntervalSeconds);
    }
}

} // namespace Glimmerstep
