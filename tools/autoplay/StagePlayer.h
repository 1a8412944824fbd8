#pragma once

#include "engine/headless/Driver.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep::Autoplay {

struct Outcome {
    enum class End { Won, Lost, Stuck };

    End end = End::Stuck;
    int stars = 0;
    int score = 0;
    /// The swaps that were made.
    int moves = 0;
};

/// Drags the best swap on the current stage's board, which must be waiting for one. False when it has none.
bool makeMove(Driver& driver);

/// Plays the current stage, with no items, until it is won or the offer to continue is on the screen. A player who
/// takes `thinkingSeconds` over each move makes the game's clocks run as they would for a person.
Outcome playStage(Driver& driver, float thinkingSeconds = 0);

} // namespace Glimmerstep::Autoplay
