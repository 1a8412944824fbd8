/*
 * Fires single special blocks. The line blocks and the bomb do all their work within action(),
 * while the colour bomb claims its targets, waits for the lightning and strikes them from a
 * routine. Each takes its own block off the board with leaveCellAndClear(), which doesn't fire it
 * again, and calls endAction() last.
 */
#include "game/field/actions/SpecialActions.h"

#include "game/field/FieldSound.h"
#include "game/field/GameFieldManager.h"
#include "game/field/RandomPick.h"

namespace Glimmerstep {

void BlockActionMaking1::fireAlong(const std::vector<Block*>& line, float effectRotation) {
    showEffect(effectRotation);
    // The line includes the block's own cell. Emptying that first keeps the block from being
    // scored and hit by its own blast.
    blockData()->leaveCellAndClear();
    for (const Block* cell : line) {
        if (BlockData* block = cell->getBlockData(); block && block->hp() > 0) {
            fieldMgr().sendScore(block->score(), cell->position());
            block->doneMatching();
        }
    }
    if (!line.empty()) {
        shake(kLineShake);
        playFieldSound(eResource::SEMatchMaking1, 0);
    }
    endAction();
}

void BlockActionMaking2::action() {
    const std::vector<Block*> area = square(1);
    showEffect();
    int score = 0;
    for (const Block* cell : area) {
        // Only blocks in state None are hit, so those landing or already being cleared are passed
        // over. The bomb is still in its cell at this point, hence the test against the origin.
        if (BlockData* block = cell->getBlockData();
            block && block->state() == BlockData::eState::None && cell != &origin()) {
            score += block->score();
            block->doneMatching();
        }
    }
    blockData()->leaveCellAndClear();
    if (!area.empty()) {
        fieldMgr().sendScore(score, origin().position());
        shake(kBombShake);
        playFieldSound(eResource::SEMatchMaking2);
    }
    endAction();
}

void BlockActionMaking3::action() {
    if (swapData()) {
        // The begin layer gives the colour if it is matchable, or if neither is; the other acts as
        // the bomb. With the colour bomb at the begin cell and a matchable block at the end cell
        // this is false, so the end layer gives the colour.
        const bool beginGivesColour = beginLayer()->isMatchable() || !endLayer()->isMatchable();
        const BlockData* coloured = beginGivesColour ? beginLayer() : endLayer();
        startRoutine(coAction(beginGivesColour ? endLayer() : beginLayer(), coloured->matchType()));
    } else if (const std::optional<int> colour = pickColour()) {
        startRoutine(coAction(blockData(), *colour));
    } else {
        // With no colour on the board there is nothing to strike, and the bomb is just cleared.
        blockData()->leaveCellAndClear();
        endAction();
    }
}

// The more blocks a colour has, the likelier it is.
std::optional<int> BlockActionMaking3::pickColour() const {
    // Holds one entry per block, not per colour: six blocks of one colour and two of another make
    // the first three times as likely.
    std::vector<int> colours;
    for (const Block* cell : fieldMgr().blocks())
        if (const BlockData* layer = cell->getMatchableBlockData(); layer && !cell->isBgEmpty())
            colours.push_back(layer->matchType());
    return colours.empty() ? std::nullopt : std::optional(pickAtRandom(colours));
}

std::vector<BlockDataRef> BlockActionMaking3::restingBlocksOf(int matchType) const {
    std::vector<BlockDataRef> layers;
    for (const Block* cell : fieldMgr().blocks()) {
        BlockData* layer = cell->isBgEmpty() ? nullptr : cell->getMatchableBlockData();
        if (layer && layer->isAtRest() && layer->matchType() == matchType)
            layers.emplace_back(layer);
    }
    return layers;
}

Routine BlockActionMaking3::coAction(BlockDataRef bomb, int matchType) {
    constexpr Shake kShake{0.3f, 0.15f};

    claim(*bomb);
    std::vector<BlockDataRef> targets = restingBlocksOf(matchType);
    for (BlockData* target : targets) {
        showLightning(bomb->object(), target->object());
        claim(*target);
    }
    playFieldSound(eResource::SEMatchMaking3);
    co_await seconds(kLightningTime);

    // Targets that went away during the lightning are dropped, and the claims of the others are
    // all lifted before the first one is hit.
    std::erase(targets, nullptr);
    for (BlockData* target : targets)
        target->clearActiveAction();
    for (BlockData* target : targets)
        target->parent()->doneMatching();
    // A bomb in state Matching is already being cleared, and another call would start its clearing
    // time over.
    if (bomb && bomb->state() != BlockData::eState::Matching)
        bomb->leaveCellAndClear();
    shake(kShake);
    endAction();
}

} // namespace Glimmerstep
