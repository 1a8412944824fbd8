/*
 * Fills the rows that describe blocks, match shapes and the making, mixing and damaging of blocks,
 * and answers lookups on them. Each read moves on to the next cell, so a parse must keep to the
 * column order, and a row of varying length states its count before the cells it counts.
 */
#include "game/data/tables/BlockTables.h"

#include "framework/core/Console.h"

#include <algorithm>
#include <stdexcept>

namespace Glimmerstep {

void BlockRow::parse(Cells& cells) {
    spriteName = cells.toString();
    fileName = cells.toString();
    maptoolIdx = cells.toInt();
    colorType = cells.toInt();
    makeType = cells.toEnum<eBlockMakeType>();
    type = cells.toInt();
    blockHp = cells.toInt();
    blockInitId = cells.toInt();
    blockActionId = cells.toInt();
    matchType = cells.toInt();
    mixMatchType = cells.toInt();
    isRandomDrop = cells.toInt() == 1;
    isCover = cells.toInt() == 1;
    damageSpriteId = cells.toInt();
    priority = cells.toInt();
    showPriority = cells.toInt();
    matchEffectId = cells.toInt();
    score = cells.toInt();
    makeSoundId = cells.toInt();
    matchSoundId = cells.toInt();
    endSoundId = cells.toInt();
}

std::vector<const BlockRow*> BlockTable::getSameMakeTypes(eBlockMakeType makeType) const {
    return findRows([&](const BlockRow& block) { return block.makeType == makeType; });
}

std::vector<const BlockRow*> BlockTable::getSameColorTypes(int colorType) const {
    return findRows([&](const BlockRow& block) { return block.colorType == colorType; });
}

std::vector<const BlockRow*> BlockTable::getSameTypes(int colorType, eBlockMakeType makeType) const {
    return findRows([&](const BlockRow& block) { return block.colorType == colorType && block.makeType == makeType; });
}

void BlockInitRow::parse(Cells& cells) {
    createCount = cells.toInt();
    changeCount = cells.toInt();
    turn = cells.toInt();
    for (bool* flag : {&isGravity, &isMovable, &isPenetrate, &isAffectByAround, &isUsePenetrateMatch})
        *flag = cells.toInt() == 1;
}

void MatchRuleRow::parse(Cells& cells) {
    matchScore = cells.toInt();
    matchCount = cells.toInt();
    // The count just read says how many offset cells follow: a matchCount of 3 reads three lists,
    // and one holding 1 and 0 becomes row 1, column 0.
    for (int i = 0; i < matchCount; ++i) {
        const std::vector<int> offset = cells.toListInt();
        if (offset.size() < 2)
            throw std::invalid_argument("an offset needs a row and a column");
        blockOffsets.push_back({offset[0], offset[1]});
    }
}

// Appends without clearing, so it has to run once, after the rows are in; ids of equal count keep
// their table order.
void MatchRuleTable::loadDone() {
    for (const MatchRuleRow& rule : *this)
        m_idsByMatchCount[rule.matchCount].push_back(rule.id);
}

std::span<const int> MatchRuleTable::getIdsByMatchCount(int matchCount) const {
    const auto ids = m_idsByMatchCount.find(matchCount);
    const bool isKnown = ids != m_idsByMatchCount.end();
    Console::assertThat(isKnown, "Invalid matchCount {0}", matchCount);
    // The span views the vector inside the index, so it must not outlive this table. An unknown
    // count gives an empty span instead of dereferencing end().
    return isKnown ? ids->second : std::span<const int>();
}

void MakingRuleRow::parse(Cells& cells) {
    createBlockId = cells.toInt();
    matchTypes = cells.toListInt();
    matchRuleIds = cells.toListInt();
    const auto direction = cells.toEnum<eSwapDir>();
    // A number outside the enum, such as 4 or -1, leaves swapDir at None.
    if (direction >= eSwapDir::None && direction <= eSwapDir::All)
        swapDir = direction;
}

bool MakingRuleRow::isMatchType(int matchType) const {
    return std::ranges::count(matchTypes, matchType) > 0;
}

bool MakingRuleRow::isMatchRuleId(int matchRuleId) const {
    return std::ranges::count(matchRuleIds, matchRuleId) > 0;
}

void MixMatchRuleRow::parse(Cells& cells) {
    mixType1 = cells.toInt();
    mixType2 = cells.toInt();
    blockActionId = cells.toInt();
}

void DamageBlockRow::parse(Cells& cells) {
    // The first cell is a count: cells 2, 15, 16 give the ids 15 and 16, and a count of 0 or less
    // leaves the list empty.
    for (int damageCount = cells.toInt(); damageCount > 0; --damageCount)
        damageIds.push_back(cells.toInt());
}

int DamageBlockRow::getBlockIdByHp(int hp) const {
    // Hit points start at 1 but the list at 0: with three ids, hp 3 gives damageIds[2], while hp 0
    // or 4 gives 0.
    return hp >= 1 && hp <= std::ssize(damageIds) ? damageIds[hp - 1] : 0;
}

void BlockActionRow::parse(Cells& cells) {
    actionName = cells.toString();
    effectId = cells.toInt();
}

} // namespace Glimmerstep
