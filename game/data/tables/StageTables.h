#pragma once

#include "framework/tables/Table.h"
#include "game/data/eItem.h"
#include "game/data/tables/eAdsSystem.h"
#include "game/data/tables/eTable.h"
#include "game/foundation/Glimmerstep.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Glimmerstep {

struct StageRow : TableRow {
    static constexpr eTable kTable = eTable::Stage;
    void parse(Cells& cells);

    /// The most of that item that one play may use.
    int itemLimit(eItem item) const { return itemLimits.at(static_cast<std::size_t>(item) - 1); }

    bool isTestStage = false; ///< No part of the player's progress.
    std::string filename;
    std::string scoreFileName;
    std::array<int, kItems.size()> itemLimits{};
};

class StageTable : public Table<StageRow> {
public:
    /// The playable stages are 1 to this.
    int maxStage() const { return m_maxStage; }

private:
    void loadDone() override;

    int m_maxStage = 0;
};

/// One of the items used in play; the id is its `eItem`.
struct ItemRow : TableRow {
    static constexpr eTable kTable = eTable::Item;
    void parse(Cells& cells);

    std::string texName;
    int nameId = 0;
    int descId = 0;
    int defaultCount = 0;
    int resourceId = 0;       ///< The template of its action.
    eAdsSystem adsSystemId{}; ///< The advert that grants it during play.
};
using ItemTable = Table<ItemRow>;

/// One step of a tutorial. An id of 0 or less in any of its references means none.
struct TutorialRow : TableRow {
    static constexpr eTable kTable = eTable::Tutorial;
    void parse(Cells& cells);

    bool isCreateType = false; ///< Shown whether or not an active object has its tag.
    int resId = 0;
    std::string objPanelsortingLayerName;
    int objPanelSortOrder = 0;
    std::string tagName; ///< Of the button that it points at.
    float startDelay = 0;
    float endDelay = 0;
    int subjectId = 0;
    int descId = 0;
    int stageId = 0; ///< The stage whose start runs it.
    int nextId = 0;
    bool activeNoTouchColor = false; ///< The shade fades in.
    bool activeNoTouch = false;      ///< A shade blocks the rest of the screen.
};

class TutorialTable : public Table<TutorialRow> {
public:
    /// The step that the stage starts with, or null.
    const TutorialRow* getTutorialStageRow(int stageId) const;

private:
    void loadDone() override;

    std::map<int, const TutorialRow*> m_tutorialStageRow;
};

/// One page of the world map.
struct WorldMapRow : TableRow {
    static constexpr eTable kTable = eTable::WorldMap;
    void parse(Cells& cells);

    int createIndex = 0; ///< Which page template shows it.
    int stageCount = 0;
    std::vector<int> stageIds;
};

class WorldMapTable : public Table<WorldMapRow> {
public:
    int maxWorldMapId() const { return rowCount(); }
    /// The page of a stage; the last page for one past the end. A stage on no page is an error and gives 0.
    int getMapIdByStage(int stage) const;
};

} // namespace Glimmerstep
