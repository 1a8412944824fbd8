/*
 * Walks up and down the grid to find where a block can fall and which block can fill a gap. A
 * coordinate's c is its height, from 0 at the bottom. The downward search yields a landing cell or
 * permission to slide diagonally. The upward searches climb through empty and penetrable cells,
 * and from a paired warp's exit they carry on at its partner's cell. They move nothing themselves;
 * the caller starts the fall.
 */
#include "game/field/RandomPick.h"
#include "game/field/blocks/BlockWarpData.h"
#include "game/field/grid/FieldManager.h"

namespace Glimmerstep {

namespace {

/// An upward search that has looked at more cells than this is going round in a ring of warps.
constexpr int kLongestSearch = kMaxGridSide * (kMaxGridSide + 1);

bool holdsGravityBlock(const Block* cell) {
    return cell && cell->getBlockData() && cell->getBlockData()->isGravity();
}

} // namespace

BlockWarpData* FieldManager::getWarp(const Block& block) const {
    return containWarpBlock(block.index()) ? block.getBlockData<BlockWarpData>() : nullptr;
}

FieldManager::DropTarget FieldManager::searchDownDroppableBlock(const Block& from) const {
    Block* below = from.neighbour(Step::Down);
    if (!below)
        return {};
    // Cells with an empty background are fallen through: from c 4, with such cells at c 3 and 2,
    // stop ends at c 1. Testing c > 0 keeps the walk on the grid.
    Block* stop = below;
    while (stop->isBgEmpty() && stop->coord().c > 0)
        stop = stop->neighbour(Step::Down);

    const auto hasRoomBeside = [this](const Block& cell) {
        return isDownableBlockBoth(cell.neighbour(Step::Right)) || isDownableBlockBoth(cell.neighbour(Step::Left));
    };
    // A warp's exit is no landing cell from above, even when vacant, so just the diagonal way is
    // left.
    if (const BlockWarpData* warp = getWarp(*stop); warp && warp->isDropOutWarp())
        return {.downBoth = hasRoomBeside(*below)};
    if (stop->isVacant())
        return {.block = stop};
    return {.downBoth = hasRoomBeside(*stop) || hasRoomBeside(*below)};
}

bool FieldManager::isDownableBlockBoth(const Block* block) const {
    if (!block || !block->isVacant())
        return false;
    const BlockWarpData* warp = getWarp(*block);
    return !warp || warp->eRot() != eBlockRotate::Rot0;
}

bool FieldManager::isSearchUpDroppableBlock(Coord coord) const {
    for (int looked = 0; looked < kLongestSearch; ++looked) {
        // Past the top the way is open for new blocks, which counts as something that will fall.
        if (coord.c >= m_colCount)
            return true;
        const Block* cell = getBlock(coord);
        if (!cell)
            return false;
        coord = coord + Step::Up;
        const BlockData* block = cell->getBlockData();
        if (!block)
            continue;

        const BlockWarpData* warp = getWarp(*cell);
        const bool isExit = warp && warp->isDropOutWarp();
        if (warp && (warp->isDropInWarp() || (isExit && !warp->isDropPair())))
            return false;
        if (!block->isPenetrate())
            return block->isGravity();
        // This replaces the step up taken above: the climb resumes at the partner's own cell.
        if (isExit)
            coord = warp->warpOutBlock()->parent()->coord();
    }
    return false;
}

Block* FieldManager::searchUpDroppableBlock(Coord coord, bool ignoreDropInWarp) const {
    // The cell whose sides are tried when the way up is blocked. It moves along when the search
    // passes through a warp.
    Coord start = coord;
    // What stands in or above a warp's entrance goes into that warp, and never reaches the cells below.
    bool isAboveEntrance = false;
    for (int looked = 0; looked < kLongestSearch; ++looked) {
        Block* cell = getBlock(coord);
        if (!cell)
            return nullptr;
        const bool ignoresEntrance = ignoreDropInWarp && coord == start;
        coord = coord + Step::Up;
        const BlockData* block = cell->getBlockData();
        if (!block)
            continue;

        const BlockWarpData* warp = getWarp(*cell);
        if (warp && warp->isDropOutWarp()) {
            if (!warp->isDropPair())
                return nullptr;
            if (block->isPenetrate()) {
                start = coord = warp->warpOutBlock()->parent()->coord();
                isAboveEntrance = false;
                // The search now stands on the partner's entrance, and what waits there is exactly
                // what comes through, so that entrance must not block it.
                ignoreDropInWarp = true;
                continue;
            }
        }

        isAboveEntrance |= warp && warp->isDropInWarp() && !ignoresEntrance;
        // Above an entrance, gravity blocks are skipped because the warp takes them; the first
        // block without gravity ends the climb.
        if (isAboveEntrance ? block->isGravity() : block->isPenetrate())
            continue;
        return block->isGravity() ? cell : searchSideDroppableBlock(start);
    }
    return nullptr;
}

Block* FieldManager::searchSideDroppableBlock(Coord coord) const {
    Block* right = getBlock(coord + Step::Right);
    Block* left = getBlock(coord + Step::Left);
    return pickEither(holdsGravityBlock(right) ? right : nullptr, holdsGravityBlock(left) ? left : nullptr);
}

} // namespace Glimmerstep
