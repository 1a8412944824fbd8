/*
 * Decides what a hit does to the simpler kinds of layer. A doneMatching override first checks
 * whether the layer can be hit and whether a cover takes the hit instead, then wears the layer
 * down, and pays the score and starts the removal once nothing is left. Special blocks hand their
 * removal to an action, and collectibles ignore damage and leave through an exit in their cell.
 */
#include "game/field/blocks/SimpleBlocks.h"

#include "engine/scene/Object.h"
#include "game/data/tables/GameTableManager.h"
#include "game/field/GameFieldManager.h"
#include "game/field/RandomPick.h"
#include "game/field/blocks/BlockDivisionData.h"

namespace Glimmerstep {

namespace {

constexpr float kExitOffset = -0.55f;

void append(std::vector<const BlockRow*>& rows, const std::vector<const BlockRow*>& more) {
    rows.insert(rows.end(), more.begin(), more.end());
}

} // namespace

bool BlockNormalData::takeHit() {
    if (!canBeHit() || passHitToCover())
        return false;
    setDataByDamage(1);
    parent()->doneMatchingPenetrate();
    // Named with its class on purpose: a plain call would reach the override, which calls takeHit
    // again and would not end.
    BlockData::doneMatching();
    return true;
}

void BlockNormalData::doneMatching() {
    if (takeHit() && hp() <= 0) {
        payScore();
        startDoneMatchingEvent();
    }
}

void BlockMakingData::initialize(const BlockDataCreateData& data, bool makingAni, bool isWarpOut) {
    BlockData::initialize(data, makingAni, isWarpOut);
    // A block that is set up again must not hand the swap of its earlier use to an action.
    m_swapData.reset();
}

void BlockMakingData::doneMatching() {
    // Any hit that lands fires the action, even when hit points remain; only the score waits for
    // the last one.
    if (!takeHit())
        return;
    if (hp() <= 0)
        payScore();
    // The claim keeps the block from being set off a second time by its own blast.
    setActiveActionIndex(blockActionId());
    GameFieldManager* field = playField();
    // Without an action nothing would finish the claim made above, so it is given back.
    if (!field || !field->blockActionMgr().createAction(blockActionId(), *this, m_swapData))
        clearActiveAction();
}

void BlockObstacleData::doneMatching() {
    if (!canBeHit())
        return;
    if (survivesDamage())
        return makeStart();

    if (GameFieldManager* field = playField(); field && parent()->getBlockData<BlockDivisionData>())
        field->divisionBlockController().isDamaged(true);
    payScore();
    startDoneMatchingEvent();
}

void BlockColorfulJellyData::doneMatching() {
    // The order matters: survivesDamage is reached only when no cover has taken the hit.
    if (!canBeHit() || passHitToCover() || survivesDamage())
        return;
    payScore();
    createMakingBlock();
    startDoneMatchingEvent();
}

void BlockColorfulJellyData::createMakingBlock() {
    const BlockTable& blocks = table<BlockTable>();
    std::vector<const BlockRow*> choices;
    // Colour-bound specials are listed once per allowed id, the Making3 rows once in all. With
    // four allowed ids and one row per lookup, that gives 4 * 2 + 1 = 9 entries, one of them
    // Making3. Each allowed id needs a row in the table, as its colour is read from there.
    for (const eBlockMakeType coloured : {eBlockMakeType::Making1, eBlockMakeType::Making2})
        for (const int allowedId : parent()->field().limitBlocks())
            append(choices, blocks.getSameTypes(blocks.getRow(allowedId)->colorType, coloured));
    append(choices, blocks.getSameMakeTypes(eBlockMakeType::Making3));

    if (const BlockRow* special = pickAtRandom(choices))
        parent()->loadBlockData(special->id, {.makingAni = true});
}

void BlockStuffData::initialize(const BlockDataCreateData& data, bool makingAni, bool isWarpOut) {
    BlockData::initialize(data, makingAni, isWarpOut);
    // A copy that comes out of a warp is the same collectible, so counting it again would leave
    // the total too high after matching lowers it by one.
    if (GameFieldManager* field = playField(); field && !isWarpOut)
        field->setFieldStuffBlockCount(field->fieldStuffBlockCount() + 1);
}

void BlockStuffData::dropEnd() {
    // A collected block has left its cell, so the usual end of a drop is skipped for it.
    if (!matching())
        BlockData::dropEnd();
}

void BlockStuffData::doneMatching() {
    if (state() == eState::None)
        matching();
}

bool BlockStuffData::matching() {
    GameFieldManager* field = playField();
    if (!field || !parent()->getBlockData<BlockStuffHoleData>())
        return false;
    setIsUseScore(true);
    payScore();
    leaveCellAndClear();
    field->setFieldStuffBlockCount(field->fieldStuffBlockCount() - 1);
    return true;
}

void BlockStuffHoleData::initialize(const BlockDataCreateData& data, bool makingAni, bool isWarpOut) {
    BlockData::initialize(data, makingAni, isWarpOut);
    object().setLocalPosition({object().localPosition().x, kExitOffset});
}

} // namespace Glimmerstep
