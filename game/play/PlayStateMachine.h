#pragma once

#include "framework/states/StateMachine.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

class PlayScene;

/// The course of a stage: it is loaded, introduced, played and judged.
class PlayStateMachine final : public StateMachine {
public:
    /// `Result` takes whether the stage was won as its one argument.
    enum class eCase { Ready, Intro, Run, Result };

    explicit PlayStateMachine(PlayScene& playScene);

    /// Whether the result is in, and is a win.
    bool isWinGame() const { return m_isWinGame; }

private:
    bool m_isWinGame = false;
};

} // namespace Glimmerstep
