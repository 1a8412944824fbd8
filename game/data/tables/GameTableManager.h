#pragma once

#include "framework/tables/TableManager.h"
#include "game/data/tables/GeneralTables.h"
#include "game/data/tables/eTable.h"
#include "game/foundation/Glimmerstep.h"

#include <string>
#include <string_view>
#include <vector>

namespace Glimmerstep {

enum class eRewardItemType;
struct ClubRow;
struct DancerRow;
struct DecoRow;

/// The game's 34 tables, and the lookups that join them. `initialize` loads all but the String table; a table that
/// cannot be read throws. Lists of rows are in file order unless they say otherwise.
class GameTableManager : public TableManager<GameTableManager> {
public:
    /// Keeps the texts of the language in the game settings.
    void loadStringTable();
    bool isLoaded() const { return m_isLoaded; }

    int getCommonIntValue(eCommon id) const { return commonRow(id).intValue; }
    const BigInt& getCommonBigIntValue(eCommon id) const { return commonRow(id).bigIntValue; }
    float getCommonFloatValue(eCommon id) const { return commonRow(id).floatVlaue; }

    /// These two log an error and give an empty text when there is no such row.
    std::string getResourceFullPath(IntKey resourceId) const;
    std::string getStageName(int id) const;
    /// The last stage with that file, or 0.
    int getStageIdByName(std::string_view filename) const;

    std::vector<const DancerRow*> getDancerRowsByClub(int clubIdx) const;
    std::vector<const DecoRow*> getDecoRowsByClub(int clubIdx) const;
    /// These three list every row, those of the given club first.
    std::vector<const ClubRow*> getSortedClubRows(int clubIdx) const;
    std::vector<const DancerRow*> getDancerRowsBySortedClub(int clubIdx) const;
    std::vector<const DecoRow*> getDecoRowsBySortedClub(int clubIdx) const;

    /// These give 0 when there is none.
    int getClubByDancer(int dancerIdx) const;
    BigInt getGoldBoxMaxGold(int clubIdx, int level) const;
    int getRewardItemIdByType(eRewardItemType type) const;
    /// The stage of the last dancer that the player has unlocked, and that of the first one still locked.
    int getLatestClearDancerStageCondition() const;
    int getNotClearDancerStageCondition() const;

private:
    void load() override;
    template <class GameTable>
    void loadTable(std::string_view name);
    const CommonRow& commonRow(eCommon id) const;

    bool m_isLoaded = false;
};

inline GameTableManager& tables() {
    return GameTableManager::Instance();
}

/// A table by its class: `for (const ClubRow& club : table<ClubTable>())`.
template <class GameTable>
const GameTable& table() {
    return tables().getTable<GameTable>(GameTable::Row::kTable);
}

/// A row by its class and id: `tableRow<ItemRow>(eItem::Hammer)`. A missing one is logged as an error and is null.
template <class Row>
const Row* tableRow(IntKey id) {
    return tables().getRow<Row>(Row::kTable, id);
}

} // namespace Glimmerstep
