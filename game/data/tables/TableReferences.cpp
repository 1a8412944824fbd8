/*
 * Checks that ids held in one table name rows that exist in another. The three check functions
 * list the references, column walks one cell through the rows of its table, and check decides on a
 * single id. The first broken reference throws, so those listed after it are not looked at. The
 * tables named here must be loaded before the check starts.
 */
#include "game/data/tables/TableReferences.h"

#include "game/data/tables/AdsTables.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/tables/StageTables.h"

#include <stdexcept>
#include <type_traits>

namespace Glimmerstep {
namespace {

/// An optional reference may be 0 or less, which names nothing.
enum class Reference { Required, Optional };
using enum Reference;

class ReferenceCheck {
public:
    explicit ReferenceCheck(const GameTableManager& tables) : m_tables(tables) {}

    template <class Row>
    const Table<Row>& rows() const {
        // Asks for the plain Table<Row> even where a table has its own class, such as
        // RewardItemTable, because looping over the rows needs no more.
        return m_tables.getTable<Table<Row>>(Row::kTable);
    }

    /// `Row` is needed only where the cell is declared in a base that several tables share.
    template <class Row = void, class Column, class Owner>
    void column(Column Owner::*cell, eTable target, Reference reference, const char* name) const {
        using Of = std::conditional_t<std::is_void_v<Row>, Owner, Row>;
        // The cast lets enum cells such as ItemType go through the same lookup as plain ids.
        for (const Of& row : rows<Of>())
            check(row, static_cast<int>(row.*cell), target, reference, name);
    }

    template <class Row>
    void check(const Row& row, int id, eTable target, Reference reference, const char* name) const {
        // Optional lets 0 or less through but still demands a row for 7, while Required looks up 0
        // like any other id.
        if ((reference == Optional && id <= 0) || m_tables.existRow(target, id))
            return;
        // A gold shop row 4 with an InAppId of 99 is reported as row 4, inAppId, row 99, with the
        // names of both tables.
        throw std::runtime_error(fmt::format("{}, row {}: {} names row {} of {}, which is not there",
                                             m_tables.getTable(Row::kTable).name(), row.id, name, id,
                                             m_tables.getTable(target).name()));
    }

private:
    // Not owned: the manager must outlive this object, which lasts for one checkTableReferences
    // call.
    const GameTableManager& m_tables;
};

void checkClubTables(const ReferenceCheck& refers) {
    // No condition club (0) is allowed for a club that is owned from the start.
    refers.column(&ClubRow::OpenConditionClubIdx, eTable::Club, Optional, "conditionClub");
    refers.column(&DancerRow::ClubIdx, eTable::Club, Required, "clubId");
    refers.column(&DecoRow::ClubIdx, eTable::Club, Required, "clubId");
    refers.column(&DecoRow::openConditionDecoId, eTable::Deco, Optional, "openConditionDecoId");
}

void checkShopAndRewardTables(const ReferenceCheck& refers) {
    refers.column(&GoldShopRow::InAppId, eTable::InApp, Optional, "inAppId");
    // Required, since an item offer without an item would have nothing to sell.
    refers.column(&ItemShopRow::ItemType, eTable::Item, Required, "itemType");
    refers.column(&InAppRow::RewardItemId, eTable::RewardItem, Optional, "rewardItemId");
    refers.column(&RewardItemRow::itemId, eTable::Item, Optional, "itemId");
    // Optional, since getIdByType searches for rewards outside any package with a packageItemId of
    // 0.
    refers.column(&RewardItemRow::packageItemId, eTable::PackageItem, Optional, "packageItemId");
    // The cell is declared in PrizeRow, which has no kTable, so the row type is spelled out to
    // choose the table. The next two calls do so for the same reason.
    refers.column<RouletteRow>(&RouletteRow::rewardItemId, eTable::RewardItem, Required, "rewardItemId");
    refers.column<AdsMoveObjectRow>(&AdsMoveObjectRow::rewardItemId, eTable::RewardItem, Required, "rewardItemId");
    refers.column<MoreGamesRewardRow>(&MoreGamesRewardRow::rewardItemId, eTable::RewardItem, Required, "rewardItemId");
    refers.column(&CouponRow::rewardItemId, eTable::RewardItem, Required, "rewardItemId");
    refers.column(&AdsSystemRow::rewardItemId, eTable::RewardItem, Optional, "rewardItemId");
    // Contents are a list inside the row, which column cannot walk, so each id goes to check
    // directly. Required fits because PackageItemRow::parse has already dropped ids of 0 or less.
    for (const PackageItemRow& package : refers.rows<PackageItemRow>())
        for (const PackageItemRow::Content& content : package.contents)
            refers.check(package, content.rewardItemId, eTable::RewardItem, Required, "contents");
}

void checkItemAndTutorialTables(const ReferenceCheck& refers) {
    refers.column(&ItemRow::adsSystemId, eTable::AdsSystem, Required, "adsSystemId");
    // Optional, because the last step of a tutorial has no next one.
    refers.column(&TutorialRow::nextId, eTable::Tutorial, Optional, "nextId");
}

} // namespace

void checkTableReferences(const GameTableManager& tables) {
    const ReferenceCheck refers(tables);
    checkClubTables(refers);
    checkShopAndRewardTables(refers);
    checkItemAndTutorialTables(refers);
}

} // namespace Glimmerstep
