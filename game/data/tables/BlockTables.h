#pragma once

#include "framework/tables/Table.h"
#include "game/data/tables/eTable.h"
#include "game/foundation/Glimmerstep.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace Glimmerstep {

/// The kind of a block, which decides how it behaves.
enum class eBlockMakeType {
    Normal = 0,
    Making1 = 1, ///< A line block.
    Making2 = 2, ///< A bomb.
    Making3 = 3, ///< A colour bomb.
    Obstacle = 4,
    DivisionGenerator = 5,
    Division = 6,
    Changer = 7,
    StuffHole = 8, ///< The exit of the collectibles.
    Stuff = 9,     ///< A collectible.
    Limit = 10,    ///< A count-down block.
    ColorfulJelly = 11,
    Rail = 12,
    Warp = 13,
};

enum class eSwapDir { None = 0, Vertical = 1, Horizon = 2, All = 3 };

/// One kind of block layer. An id of 0 or less in any of its references means none.
struct BlockRow : TableRow {
    static constexpr eTable kTable = eTable::Block;
    void parse(Cells& cells);

    bool isMatchable() const { return matchType >= 0; }
    bool isMixMatchable() const { return mixMatchType >= 0; }

    std::string spriteName;
    std::string fileName; ///< The pool of the object that shows it.
    int maptoolIdx = 0;   ///< Its place in the editor's palette.
    int colorType = 0;
    eBlockMakeType makeType = eBlockMakeType::Normal;
    int type = 0; ///< The family that missions count.
    int blockHp = 0;
    int blockInitId = 0;
    int blockActionId = 0; ///< Fired when it is cleared.
    int matchType = 0;
    int mixMatchType = 0;
    bool isRandomDrop = false;
    bool isCover = false; ///< Takes the hits meant for the layers below.
    int damageSpriteId = 0;
    int priority = 0; ///< The order of the layers in a cell, lowest at the bottom.
    int showPriority = 0;
    int matchEffectId = 0;
    int score = 0;
    int makeSoundId = 0;
    int matchSoundId = 0;
    int endSoundId = 0;
};

class BlockTable : public Table<BlockRow> {
public:
    std::vector<const BlockRow*> getSameMakeTypes(eBlockMakeType makeType) const;
    std::vector<const BlockRow*> getSameColorTypes(int colorType) const;
    std::vector<const BlockRow*> getSameTypes(int colorType, eBlockMakeType makeType) const;
};

/// How a kind of block behaves.
struct BlockInitRow : TableRow {
    static constexpr eTable kTable = eTable::BlockInit;
    void parse(Cells& cells);

    int createCount = 0; ///< Of a division block or a generator.
    int changeCount = 0; ///< Of a changer.
    int turn = 0;        ///< Between two generations of a generator.
    bool isGravity = false;
    bool isMovable = false;
    bool isPenetrate = false;         ///< Falling layers pass through its cell.
    bool isAffectByAround = false;    ///< Hit by a match in a neighbouring cell.
    bool isUsePenetrateMatch = false; ///< Its cell matches by the layer below it.
};
using BlockInitTable = Table<BlockInitRow>;

/// One shape that matches.
struct MatchRuleRow : TableRow {
    static constexpr eTable kTable = eTable::MatchRule;
    void parse(Cells& cells);

    struct BlockOffset {
        int row = 0;
        int col = 0;
    };

    int matchScore = 0;
    int matchCount = 0;
    std::vector<BlockOffset> blockOffsets;
};

class MatchRuleTable : public Table<MatchRuleRow> {
public:
    /// The rules of that many cells. Asking for a count that no rule has is an error.
    std::span<const int> getIdsByMatchCount(int matchCount) const;

private:
    void loadDone() override;

    std::map<int, std::vector<int>> m_idsByMatchCount;
};

/// One way of making a special block.
struct MakingRuleRow : TableRow {
    static constexpr eTable kTable = eTable::MakingRule;
    void parse(Cells& cells);

    bool isMatchType(int matchType) const;
    bool isMatchRuleId(int matchRuleId) const;

    int createBlockId = 0;
    std::vector<int> matchTypes;
    std::vector<int> matchRuleIds;
    eSwapDir swapDir = eSwapDir::None;
};
using MakingRuleTable = Table<MakingRuleRow>;

/// What two swapped special blocks do together, in either order.
struct MixMatchRuleRow : TableRow {
    static constexpr eTable kTable = eTable::MixMatchRule;
    void parse(Cells& cells);

    int mixType1 = 0;
    int mixType2 = 0;
    int blockActionId = 0;
};
using MixMatchRuleTable = Table<MixMatchRuleRow>;

/// The blocks that a layer looks like as it takes hits.
struct DamageBlockRow : TableRow {
    static constexpr eTable kTable = eTable::DamageBlock;
    void parse(Cells& cells);

    /// 0 when the row has no step for `hp`.
    int getBlockIdByHp(int hp) const;

    std::vector<int> damageIds; ///< At 1, 2, ... hit points left.
};
using DamageBlockTable = Table<DamageBlockRow>;

struct BlockActionRow : TableRow {
    static constexpr eTable kTable = eTable::BlockAction;
    void parse(Cells& cells);

    std::string actionName; ///< The pool of the action object.
    int effectId = 0;
};
using BlockActionTable = Table<BlockActionRow>;

struct BlockEffectRow : TableRow {
    static constexpr eTable kTable = eTable::BlockEffect;
    void parse(Cells& cells) { filename = cells.toString(); }

    std::string filename; ///< The pool of the effect object.
};
using BlockEffectTable = Table<BlockEffectRow>;

} // namespace Glimmerstep
