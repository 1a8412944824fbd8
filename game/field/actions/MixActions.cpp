/*
 * Carries out the swaps of two special blocks. action() checks that both blocks are there and
 * passes on to mix(), which either works at once or starts a routine that waits for its effects.
 * The mixes gather their cells, take the swapped blocks away without firing them, hit the rest and
 * leave through endMix(), which starts the drops and then ends the action.
 */
#include "game/field/actions/MixActions.h"

#include "game/data/tables/GameTableManager.h"
#include "game/field/FieldSound.h"
#include "game/field/GameFieldManager.h"
#include "game/field/RandomPick.h"
#include "game/field/effects/BlockEffect.h"
#include "game/foundation/Names.h"

namespace Glimmerstep {

void BlockActionMix::action() {
    // Both are null when the action was created without a swap, so it then ends without touching
    // the board.
    if (beginLayer() && endLayer())
        mix();
    else
        endAction();
}

void BlockActionMix::removeSwappedBlocks() const {
    beginLayer()->leaveCellAndClear();
    endLayer()->leaveCellAndClear();
}

int BlockActionMix::hitAll(const std::vector<Block*>& cells) {
    int score = 0;
    for (const Block* cell : cells) {
        // Read at each cell's turn, since an earlier hit may have emptied it. A block that is
        // still in its cell when a second list reaches it is scored and hit again, as can happen
        // where three rows cross three columns.
        if (BlockData* block = cell->getBlockData()) {
            score += block->score();
            block->doneMatching();
        }
    }
    return score;
}

void BlockActionMix::finish(int score, Shake strength) {
    fieldMgr().sendScore(score, origin().position());
    shake(strength);
    endMix();
}

void BlockActionMix::endMix() {
    if (fieldMgr().isIn(FieldStateMachine::eCase::MatchAndDrop) && !fieldMgr().blockMatching().isFirstMatching())
        fieldMgr().blockDropping().makeDroppingBlocks();
    // Has to come last: ending clears the action's data, and fieldMgr() reads from it.
    endAction();
}

void BlockActionMixMaking1x1::mix() {
    const std::vector<Block*> row = rows(0);
    const std::vector<Block*> column = columns(0);
    // The swapped blocks leave before the hits, so that the blast doesn't find them in their cells
    // and fire them.
    removeSwappedBlocks();
    showEffect(kAlongRow);
    showEffect(kAlongColumn);
    int score = hitAll(row);
    score += hitAll(column);
    playFieldSound(eResource::SEMatchMaking1, 0);
    finish(score, kLineShake);
}

void BlockActionMixMaking1x2::mix() {
    const std::vector<Block*> threeRows = rows(1);
    const std::vector<Block*> threeColumns = columns(1);
    for (int offset = -1; offset <= 1; ++offset) {
        // Offsets in `r` place the column effects and offsets in `c` the row effects. At the edge
        // of the board a neighbour can be null, and its line is then not drawn.
        if (const Block* cell = origin().neighbour({offset, 0}))
            BlockEffect::show(ePoolEffect::BlockMatchLineEffect, cell->position(), kAlongColumn);
        if (const Block* cell = origin().neighbour({0, offset}))
            BlockEffect::show(ePoolEffect::BlockMatchLineEffect, cell->position(), kAlongRow);
    }
    removeSwappedBlocks();
    int score = hitAll(threeRows);
    score += hitAll(threeColumns);
    playFieldSound(eResource::SEMatchMaking1, 0);
    finish(score, kBombShake);
}

Routine BlockActionMixMaking1x3::coAction() {
    constexpr float kPauseAfterChange = 1;

    // The layer with the higher mixMatchType is the bomb and the other is the model to copy; on a
    // tie the end layer is the bomb.
    const bool beginIsBomb = beginLayer()->mixMatchType() > endLayer()->mixMatchType();
    const BlockDataRef bomb = beginIsBomb ? beginLayer() : endLayer();
    std::vector<BlockDataRef> specials = multiply(beginIsBomb ? *endLayer() : *beginLayer());
    co_await seconds(kPauseAfterChange);

    for (BlockData* special : specials) {
        // Tested again after the pause, because a block may be gone by then; the same holds after
        // the lightning.
        if (special && bomb) {
            showLightning(bomb->object(), special->object());
            claim(*special);
        }
    }
    playFieldSound(eResource::SEMatchMaking3);
    co_await seconds(kLightningTime);

    if (bomb)
        bomb->leaveCellAndClear();
    // One at a time: those still claimed are passed over by the blasts of the earlier ones.
    for (BlockData* special : specials) {
        if (special) {
            special->clearActiveAction();
            special->doneMatching();
        }
    }
    endMix();
}

std::vector<BlockDataRef> BlockActionMixMaking1x3::multiply(BlockData& model) const {
    const std::vector<const BlockRow*> kinds = table<BlockTable>().getSameTypes(model.colorType(), model.makeType());
    // The model goes first, so it fires along with its copies and before them.
    std::vector<BlockDataRef> specials{&model};
    for (Block* cell : fieldMgr().getPlainCells()) {
        BlockData& plain = *cell->getBlockData();
        if (&plain == &model || !plain.isMatchable() || plain.matchType() != model.matchType())
            continue;
        // Takes the plain block off the mission count before its cell is loaded with a special
        // one, which initialize() may count in turn.
        plain.countOffAndDispose();
        BlockEffect::show(ePoolEffect::ChangeSymbolEffect, cell->position());
        specials.emplace_back(cell->loadBlockData(pickAtRandom(kinds)->id, {.makingAni = true}));
    }
    return specials;
}

Routine BlockActionMixMaking2x2::coAction() {
    constexpr float kFuseTime = 0.2f;

    // The cells are fixed now but their blocks are read after the fuse, so whatever lies there by
    // then is hit.
    const std::vector<Block*> area = square(2);
    removeSwappedBlocks();
    co_await seconds(kFuseTime);
    showEffect();
    const int score = hitAll(area);
    playFieldSound(eResource::SEMatchMaking2);
    finish(score, kBombShake);
}

Routine BlockActionMixMaking3x3::coAction() {
    constexpr float kChargeTime = 0.5f;
    constexpr Shake kShake{0.7f, 0.15f};

    const BlockDataRef first = beginLayer();
    const BlockDataRef second = endLayer();
    claim(*first);
    claim(*second);
    co_await seconds(kChargeTime);

    std::vector<Block*> cells;
    for (Block* cell : fieldMgr().blocks()) {
        // The two colour bombs are left out: they are neither scored nor hit, only cleared at the
        // end.
        if (const BlockData* block = cell->getBlockData();
            block && block->hp() > 0 && block != first && block != second) {
            cells.push_back(cell);
            showLightning(first->object(), cell->object());
        }
    }
    playFieldSound(eResource::SEMatchMaking3);
    co_await seconds(kLightningTime);

    // Summed before the first hit, and hitAll()'s own sum is ignored. A block that an earlier hit
    // removes from a later cell therefore still counts.
    int score = 0;
    for (const Block* cell : cells)
        score += cell->getBlockData() ? cell->getBlockData()->score() : 0;
    hitAll(cells);
    first->leaveCellAndClear();
    second->leaveCellAndClear();
    finish(score, kShake);
}

} // namespace Glimmerstep
