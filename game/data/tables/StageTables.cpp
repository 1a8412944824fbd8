/*
 * Reads stages, items, tutorial steps and world map pages, and derives lookups from them. The
 * loadDone methods work on rows already parsed: one counts the playable stages, the other indexes
 * tutorial steps by stage. The search for a map page uses that stage count, so the stage table
 * must be loaded before a page is asked for.
 */
#include "game/data/tables/StageTables.h"

#include "framework/core/Console.h"
#include "game/data/tables/GameTableManager.h"

#include <algorithm>
#include <stdexcept>

namespace Glimmerstep {

void StageRow::parse(Cells& cells) {
    isTestStage = cells.toInt() > 0;
    filename = cells.toString();
    scoreFileName = cells.toString();
    // itemLimit finds an item's number at its id minus 1, so the cell for item 1 must come first.
    for (int& limit : itemLimits)
        limit = cells.toInt();
}

void StageTable::loadDone() {
    // Being a count, this equals the highest playable id only while those ids run from 1 without
    // gaps.
    m_maxStage = static_cast<int>(std::ranges::count(*this, false, &StageRow::isTestStage));
}

void ItemRow::parse(Cells& cells) {
    texName = cells.toString();
    nameId = cells.toInt();
    descId = cells.toInt();
    defaultCount = cells.toInt();
    resourceId = cells.toInt();
    adsSystemId = cells.toEnum<eAdsSystem>();
}

void TutorialRow::parse(Cells& cells) {
    isCreateType = cells.toInt() > 0;
    resId = cells.toInt();
    objPanelsortingLayerName = cells.toString();
    objPanelSortOrder = cells.toInt();
    tagName = cells.toString();
    startDelay = cells.toFloat();
    endDelay = cells.toFloat();
    subjectId = cells.toInt();
    descId = cells.toInt();
    stageId = cells.toInt();
    nextId = cells.toInt();
    activeNoTouchColor = cells.toInt() > 0;
    activeNoTouch = cells.toInt() > 0;
}

void TutorialTable::loadDone() {
    // On a repeated stage emplace keeps the first step and reports false, which becomes the
    // exception. The map holds pointers into the table, so the rows must stay where they are
    // afterwards.
    for (const TutorialRow& step : *this)
        if (step.stageId > 0 && !m_tutorialStageRow.emplace(step.stageId, &step).second)
            throw std::invalid_argument(fmt::format("TutorialTable: two steps start stage {}", step.stageId));
}

const TutorialRow* TutorialTable::getTutorialStageRow(int stageId) const {
    const auto step = m_tutorialStageRow.find(stageId);
    return step != m_tutorialStageRow.end() ? step->second : nullptr;
}

void WorldMapRow::parse(Cells& cells) {
    createIndex = cells.toInt();
    stageCount = cells.toInt();
    stageIds = cells.toListInt();
}

int WorldMapTable::getMapIdByStage(int stage) const {
    // Comes before the search so that a stage past the end is no error: with 50 playable stages,
    // 51 gives the last page. That page's id is the row count, so page ids must run from 1 without
    // gaps.
    if (stage > table<StageTable>().maxStage())
        return maxWorldMapId();
    for (const WorldMapRow& page : *this)
        if (std::ranges::count(page.stageIds, stage) > 0)
            return page.id;
    Console::error("Not found stage : {0}", stage);
    return 0;
}

} // namespace Glimmerstep
