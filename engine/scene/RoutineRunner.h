#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine {

/// Resumes the running routines in the order in which they were started.
class RoutineRunner {
public:
    RoutineHandle start(Component& owner, Routine routine);
    void resumeDue();
    /// Also frees the routines that have ended, now that none of them can be in the middle of a step.
    void resumeAtEndOfFrame();
    void clear() { m_tasks.clear(); }

private:
    std::vector<std::shared_ptr<RoutineTask>> m_tasks;
};

RoutineRunner& routineRunner();

} // namespace Engine
