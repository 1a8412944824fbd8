#include "game/field/motion/RailBlockController.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "framework/core/Console.h"
#include "game/field/FieldSound.h"
#include "game/field/GameFieldManager.h"
#include "game/field/blocks/BlockRailData.h"
#include "game/field/blocks/BlockWarpData.h"
#include "game/foundation/Names.h"
#include "game/foundation/settings/GameSettings.h"

#include <algorithm>
#include <set>

namespace Glimmerstep {

namespace {

BlockRailData* railOf(const Block* cell) {
    return cell && !cell->isBgEmpty() ? cell->getBlockData<BlockRailData>() : nullptr;
}

/// The neighbouring rail whose entrance meets this one's exit.
BlockRailData* nextRail(const BlockRailData& rail) {
    BlockRailData* next = railOf(rail.parent()->neighbour(rail.localExitCoord()));
    return next && next->localEntranceCoord() == -rail.localExitCoord() ? next : nullptr;
}

BlockRailData* previousRail(const BlockRailData& rail) {
    BlockRailData* previous = railOf(rail.parent()->neighbour(rail.localEntranceCoord()));
    return previous && nextRail(*previous) == &rail ? previous : nullptr;
}

/// The warp that takes whatever leaves along the rail.
BlockWarpData* warpAtExit(const BlockRailData& rail) {
    BlockWarpData* warp = rail.parent()->field().getWarp(*rail.parent());
    return warp && warp->equalEntranceCoord(-rail.localExitCoord()) ? warp : nullptr;
}

/// The rail that this one hands its block to, beside it or beyond a warp.
const BlockRailData* onwardRail(const BlockRailData& rail) {
    const BlockWarpData* warp = warpAtExit(rail);
    if (!warp)
        return nextRail(rail);
    return warp->warpOutBlock() ? railOf(warp->warpOutBlock()->parent()) : nullptr;
}

/// The end of the chain; on a closed loop, the rail where the search met itself.
BlockRailData* searchLastRailBlock(BlockRailData* rail, std::set<const BlockRailData*>& searched) {
    while (searched.insert(rail).second && nextRail(*rail))
        rail = nextRail(*rail);
    return rail;
}

} // namespace

void RailBlockController::collectAllRailBlocks() {
    m_collectBlocksList.clear();
    std::set<const BlockRailData*> searched;
    std::set<const BlockRailData*> collected;
    for (const Block* cell : m_fieldMgr.blocks()) {
        BlockRailData* rail = railOf(cell);
        if (!rail || collected.contains(rail))
            continue;
        rail = searchLastRailBlock(rail, searched);
        Console::trace("firstRailBlock : {0}", rail->parent()->object().name());

        Chain& chain = m_collectBlocksList.emplace_back();
        for (; rail && collected.insert(rail).second; rail = previousRail(*rail))
            chain.push_back(rail);
    }
}

bool RailBlockController::checkMove(const BlockRailData& rail) const {
    if (!rail.parent()->hasMovableBlock())
        return false;
    // A walk longer than the board has joined, through a warp, a full loop that this rail is no part of.
    const BlockRailData* ahead = onwardRail(rail);
    for (int walked = 0; ahead && walked < m_fieldMgr.blockCount(); ++walked) {
        if (ahead == &rail || ahead->parent()->isVacant())
            return true;
        if (!ahead->parent()->hasMovableBlock())
            return false;
        ahead = onwardRail(*ahead);
    }
    return false;
}

// Everything is decided before anything moves, since a warp may lead into a chain that has not had its turn yet.
std::vector<RailBlockController::Move> RailBlockController::planMoves() const {
    std::vector<Move> moves;
    for (const Chain& chain : m_collectBlocksList) {
        for (const BlockRailData* rail : chain) {
            if (!checkMove(*rail))
                continue;
            Block* to = onwardRail(*rail)->parent();
            if (std::ranges::count(moves, to, &Move::to) == 0)
                moves.push_back({rail->parent()->getBlockData(), rail, to});
        }
    }

    // Where a warp feeds the middle of a chain, one of the two arrivals has had to wait, and so do those behind it.
    const auto isBlocked = [&moves](const Move& move) {
        return !move.to->isVacant() && std::ranges::count(moves, move.to->getBlockData(), &Move::rider) == 0;
    };
    for (auto move = std::ranges::find_if(moves, isBlocked); move != moves.end();
         move = std::ranges::find_if(moves, isBlocked))
        moves.erase(move);
    return moves;
}

void RailBlockController::moveRailBlocks() {
    for (const Move& move : planMoves())
        moveBlockData(move);
    for (const Chain& chain : m_collectBlocksList)
        for (BlockRailData* rail : chain)
            rail->playAnimation(eBlockAnimationName::TurnEnd);
    if (isRailBlockInField())
        playFieldSound(eResource::SERail);
}

void RailBlockController::moveBlockData(const Move& move) const {
    const float moveTime = GameSettings::instance().block.railMoveTime;
    if (BlockWarpData* warp = warpAtExit(*move.from)) {
        const Coord entrance = warp->localEntranceCoord();
        Console::trace("warpData : ({0}, {1})", entrance.r, entrance.c);
        Console::trace("warpRailData : ({0}, {1})", -entrance.r, -entrance.c);
        warp->warpIn(*move.rider, moveTime, nullptr);
        return;
    }
    move.to->setChildBlockData(move.rider);
    move.rider->setState(BlockData::eState::TurnEnd);
    tweenPosition(move.rider->object(), move.to->position(), moveTime)
        .ease(Ease::Linear)
        .onComplete([rider = move.rider] { rider->setState(BlockData::eState::None); });
}

} // namespace Glimmerstep
