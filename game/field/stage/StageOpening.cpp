/*
 * Counts the empty cells that have a background, asks whether the board offers a move, and words
 * the answer from those two facts.
 */
#include "game/field/stage/StageOpening.h"

#include "game/field/grid/FieldManager.h"
#include "game/field/matching/BlockAssistant.h"

#include <fmt/format.h>

#include <algorithm>

namespace Glimmerstep {

std::string describeOpening(const FieldManager& field) {
    const auto empty = int(
        std::ranges::count_if(field.blocks(), [](const Block* cell) { return !cell->isBgEmpty() && cell->isEmpty(); }));
    const bool hasMove = BlockAssistant::hasHint(field);
    // With a move and no empty cell the text is empty; a board without a move gets a sentence
    // either way.
    if (hasMove)
        return empty == 0
                   ? ""
                   : fmt::format("Its {} empty cells fill at the first match, as the blocks above them fall.", empty);
    return empty == 0 ? "No move: play opens with a reshuffle, or a loss when none can help."
                      : fmt::format("No move: play fills its {} empty cells at random, around what is painted.", empty);
}

} // namespace Glimmerstep
